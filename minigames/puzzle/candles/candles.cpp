/*
 * Lets a figure sniff four candles, one of which is drawn as the right one, and ends the game when
 * a candle is lit. CandleCatRaiderSetter polls the contact checkers at a fixed interval, adds up
 * the sniffing time in actTime and changes the faces once it is long enough; `contacts` keeps the
 * names sniffed so far. SetCandleOn stops the polling and picks the ending from the candle, the
 * game id and, in game 46, that record. Custom46StageSetter separately gives the candles their
 * looks at the start.
 */
#include "minigames/puzzle/candles/candles.h"

#include <algorithm>

#include "base/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kCandles = 46, kHardCandles = 10046;
constexpr int kCandleCount = 4;

bool IsGame(int id) { return Global.currentGameID == id; }

void Show(const Ref<Object>& object, bool isOn) {
  if (object) object->SetActive(isOn);
}

std::string CandleName(int number) { return "Candle" + std::to_string(number); }

}  // namespace

WW_COMPONENT(CandleCatRaiderSetter);
WW_COMPONENT(Custom46StageSetter);

void CandleCatRaiderSetter::Describe(Type<CandleCatRaiderSetter>& type) {
  using Self = CandleCatRaiderSetter;
  type.Field("coliderCheckers", &Self::coliderCheckers).Required();
  type.Field("hateCatAni", &Self::hateCatAni).Required();
  type.Field("notSmellCatAni", &Self::notSmellCatAni);
  type.Field("goodCatAni", &Self::goodCatAni).Required();
  type.Field("happySatanAni", &Self::happySatanAni);
  type.Field("angrySatanAni", &Self::angrySatanAni);
  type.Field("normalCat", &Self::normalCat).Required();
  type.Field("hateCat", &Self::hateCat).Required();
  type.Field("goodCat", &Self::goodCat);
  type.Field("normalSatan", &Self::normalSatan);
  type.Field("happySatan", &Self::happySatan);
  type.Field("angrySatan", &Self::angrySatan);
  type.Field("sniffPuffs", &Self::sniffPuffs);
  type.Field("checkTimeGap", &Self::checkTimeGap);
  type.Field("actTimeLimit", &Self::actTimeLimit);
  type.Field("cat", &Self::cat);
  type.Field("satan", &Self::satan);
  type.Message("SetCandleOn", &Self::SetCandleOn);
  type.Message("CallbackContactCheckName", &Self::CallbackContactCheckName);
  type.Message("SetIsCat", &Self::SetIsCat);
  type.Message("SetIsSatan", &Self::SetIsSatan);
  type.Check([](Self& self) {
    if (self.coliderCheckers.size() != kCandleCount)
      throw Error("four coliderCheckers, one a candle");
    for (int i = 0; i < kCandleCount; ++i) {
      // Candles are matched by name throughout: the drawn answer, the contact and the tapped
      // candle are all compared as "Candle1" to "Candle4", so a checker with another name could
      // never be right.
      if (self.coliderCheckers[i]->name() != CandleName(i + 1)) {
        throw Error("coliderCheckers {} must be named {}", i, CandleName(i + 1));
      }
    }
    // The gap is also what each check adds to actTime, so with 0 the count would never grow.
    if (self.checkTimeGap <= 0) throw Error("checkTimeGap must be above 0");
  });
}

void CandleCatRaiderSetter::OnStart() {
  correctCandle = CandleName(Random::Int(1, kCandleCount + 1));
  StartRoutine(StartContactChecker());
}

Routine CandleCatRaiderSetter::StartContactChecker() {
  // SetCandleOn clears isActive, which ends the loop at its next test.
  while (isActive) {
    CheckOnce();
    co_await Seconds(checkTimeGap);
  }
}

void CandleCatRaiderSetter::CheckOnce() {
  const Ref<GameSceneManager> game = CurrentGame();
  // During a pause the checkers are not read and contactName keeps its last value.
  if (!game || !game->IsGamePause()) {
    contactName.clear();
    for (const Ref<ContactColiderChecker>& checker : coliderCheckers) {
      // Only the first touching checker in list order counts, so overlapping two candles records
      // one of them per check.
      if (checker && checker->isContact) {
        contactName = checker->name();
        contacts.insert(contactName);
        break;
      }
    }
  }
  if (contactName.empty()) {
    Show(sniffPuffs, false);
    if (IsGame(kCandles)) {
      // Only a changed face starts the count again, so that short sniffs add up.
      const Ref<Image> own = OwnImage();
      if (own && own->sprite != normalCat) {
        own->sprite = normalCat;
        actTime = 0;
      }
    } else {
      // The faces go back to normal as soon as contact is lost, but actTime is left as it is. Once
      // it has reached the limit, the next contact in this game is answered at its first check.
      if (IsGame(kHardCandles)) {
        Show(angrySatan, false);
        Show(happySatan, false);
        SetFace(satan, normalSatan);
      }
      SetFace(cat, normalCat);
    }
    return;
  }
  // The count grows before the test: from 0, with a gap of 0.5 and a limit of 1.5, the third check
  // in contact decides. Until then the puffs show that sniffing goes on.
  actTime += checkTimeGap;
  const bool isDecided = actTime >= actTimeLimit;
  Show(sniffPuffs, !isDecided);
  if (isDecided) ReactAt(contactName);
}

void CandleCatRaiderSetter::ReactAt(const std::string& candle) {
  const bool isRight = candle == correctCandle;
  if (IsGame(kCandles)) {
    SetFace(OwnImage(), isRight ? goodCat : hateCat);
  } else if (IsGame(kHardCandles) && isCat && !isSatan) {
    // This cat hates every one of them; only the devil's nose tells.
    if (cat && cat->sprite != hateCat) {
      cat->sprite = hateCat;
      SetFace(satan, normalSatan);
      Show(happySatan, false);
      Show(angrySatan, false);
    }
  } else if (IsGame(kHardCandles) && isSatan && !isCat) {
    // One of the two is shown on each decided check, so moving straight from one candle to another
    // swaps them.
    Show(happySatan, isRight);
    Show(angrySatan, !isRight);
    SetFace(cat, normalCat);
  }
}

void CandleCatRaiderSetter::SetFace(const Ref<Image>& figure, const Sprite& face) {
  if (figure && figure->sprite != face) figure->sprite = face;
}

void CandleCatRaiderSetter::CallbackContactCheckName(const std::string& msg) {
  if (!IsGame(kHardCandles)) return;
  // Any text but "Cat" selects the other figure, so exactly one of the two flags is set after
  // this, as ReactAt needs.
  isCat = msg == "Cat";
  isSatan = !isCat;
}

void CandleCatRaiderSetter::SetCandleOn(const std::string& msg) {
  const Ref<GameSceneManager> game = CurrentGame();
  // One candle ends the game: a second tap in the same frame must not start another ending.
  if (isLit_ || (game && game->ending() != Ending::None)) return;
  isLit_ = true;
  isActive = false;
  // The message carries only the number, so "2" becomes "Candle2".
  const std::string name = "Candle" + msg;
  const bool isSniffed = contacts.contains(name);
  Ref<Object> ending;
  if (name == correctCandle) {
    if (IsGame(kHardCandles)) {
      Show(happySatanAni, true);
      ending = goodCatAni;
    } else if (contacts.empty()) {
      // Lighting the right candle without sniffing any counts as a guess and gets its own ending.
      ending = notSmellCatAni;
    } else if (contacts.size() > 2 || isSniffed) {
      // The right candle must have been sniffed itself or be found by elimination: three sniffed
      // candles leave only the fourth. After one or two others alone, the choice ends like a
      // mistake.
      ending = goodCatAni;
    } else {
      ending = hateCatAni;
    }
  } else if (IsGame(kHardCandles)) {
    Show(angrySatanAni, true);
    ending = hateCatAni;
  } else {
    // A wrong candle gets the hating cat only if it was sniffed before; otherwise the ending is
    // the one for not having smelled it.
    ending = isSniffed ? hateCatAni : notSmellCatAni;
  }
  Show(ending, true);
  object().SetActive(false);
  if (game) game->ScreenBlock();
}

void Custom46StageSetter::Describe(Type<Custom46StageSetter>& type) {
  using Self = Custom46StageSetter;
  type.Field("offCandleImage", &Self::offCandleImage).Required();
  type.Field("onCandleImage", &Self::onCandleImage).Required();
  type.Field("candleOnObject", &Self::candleOnObject).Required();
  type.Field("candleChildImage", &Self::candleChildImage).Required();
  type.Field("candleLayer", &Self::candleLayer);
  type.Message("SetRandomOffCandleImage", &Self::SetRandomOffCandleImage);
  type.Message("SetCandleImage", &Self::SetCandleImage);
}

void Custom46StageSetter::OnStart() {
  // The draw fills `number`, which SetCandleImage reads, so the order matters.
  SetRandomOffCandleImage();
  SetCandleImage();
}

// Each candle draws among the looks that no candle before it took; once none is left, the rest
// keep the looks they were given.
void Custom46StageSetter::SetRandomOffCandleImage() {
  number.clear();
  // A look needs a picture in both lists, so the shorter one sets how many there are.
  const int looks = static_cast<int>(std::min(offCandleImage.size(), onCandleImage.size()));
  if (looks < static_cast<int>(candleOnObject.size())) {
    LogError("{}: {} candle looks for {} candles", Where(), looks, candleOnObject.size());
  }
  // Stopping at `looks` entries is what lets the redraw below end, since an unused index is then
  // still left. With 3 looks and 4 candles, `number` gets three entries and the fourth candle is
  // not touched.
  for (size_t i = 0; i < candleOnObject.size() && static_cast<int>(number.size()) < looks; ++i) {
    int drawn = Random::Int(0, looks);
    while (std::ranges::find(number, drawn) != number.end()) drawn = Random::Int(0, looks);
    number.push_back(drawn);
  }
  isSet = true;
}

void Custom46StageSetter::SetCandleImage() {
  // The lists may be shorter than `number` or have gaps; such places are passed over.
  const auto set = [](const std::vector<Ref<Image>>& images, size_t i, const Sprite& look) {
    if (i < images.size() && images[i]) images[i]->sprite = look;
  };
  // One index picks both pictures, so a candle's two states belong to the same look.
  for (size_t i = 0; i < number.size(); ++i) {
    const size_t look = static_cast<size_t>(number[i]);
    if (look >= offCandleImage.size() || look >= onCandleImage.size()) continue;
    set(candleChildImage, i, onCandleImage[look]);
    set(candleOnObject, i, offCandleImage[look]);
    set(candleLayer, i, offCandleImage[look]);
  }
}

}  // namespace ww
