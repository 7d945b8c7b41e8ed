// The scented candles of games 46 and 10046: four candles of distinct looks, one of which the
// sniffer likes. A nose held at a candle long enough shows a face; lighting a candle ends the game.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "kit/checkers/contact_checkers.h"

namespace ww {

// On the sniffing figure: the cat in game 46, the cat beside the devil in game 10046.
class CandleCatRaiderSetter final : public Component {
 public:
  std::vector<Ref<ContactColiderChecker>> coliderCheckers;  // Named "Candle1" to "Candle4".
  Ref<Object> hateCatAni, notSmellCatAni, goodCatAni;
  Ref<Object> happySatanAni, angrySatanAni;
  Sprite normalCat, hateCat, goodCat;
  Sprite normalSatan;
  Ref<Object> happySatan, angrySatan;  // The devil's mood marks.
  Ref<Object> sniffPuffs;  // Scent rising to her nose while she is held at a candle, before she
                           // makes up her mind.
  float checkTimeGap = 0.1f;
  float actTimeLimit = 1;
  float actTime = 0;
  bool isActive = true;
  std::string contactName;
  std::string correctCandle = "Candle1";
  Ref<Image> cat, satan;
  bool isCat = false, isSatan = false;
  std::set<std::string> contacts;

  static void Describe(Type<CandleCatRaiderSetter>& type);

  Routine StartContactChecker();
  // "1" to "4".
  void SetCandleOn(const std::string& msg);
  // Which figure has come to a candle: "Cat", or the devil by any other name.
  void CallbackContactCheckName(const std::string& msg);
  void SetIsCat(bool value) { isCat = value; }
  void SetIsSatan(bool value) { isSatan = value; }

  void OnStart() override;

 private:
  void CheckOnce();
  void ReactAt(const std::string& candle);
  void SetFace(const Ref<Image>& figure, const Sprite& face);
  Ref<Image> OwnImage() const { return GetComponent<Image>(); }

  bool isLit_ = false;
};

// Gives the candles looks drawn at random, no two alike.
class Custom46StageSetter final : public Component {
 public:
  std::vector<Sprite> offCandleImage, onCandleImage;  // The same looks, unlit and lit.
  std::vector<Ref<Image>> candleOnObject, candleChildImage, candleLayer;  // One of each per candle.
  std::vector<int> number;  // The look of each candle.
  bool isSet = false;

  static void Describe(Type<Custom46StageSetter>& type);

  void SetRandomOffCandleImage();
  void SetCandleImage();

  void OnStart() override;
};

}  // namespace ww
