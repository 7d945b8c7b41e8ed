/*
 * Runs the home scene from its creation to its exits. OnCreate registers the object as
 * AppManager's homeMgr and hands over InitComplete by name; that step fills in the cat count, sets
 * the map's opening place, builds the decoration grid if it is switched on and starts the heart
 * round. Apart from that, OnEnable starts a routine that shows the grandmas in turn. Buttons reach
 * their handlers through the names registered in Describe, and the exits block the screen before
 * they load another scene. OnDestroy stops the two kept routines and withdraws the registration.
 */
#include "app/app_manager.h"
#include "app/popups/floating_texts.h"
#include "app/popups/popup.h"
#include "app/qw_scene_manager.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "home/home_scene_manager.h"
#include "home/zoom/pinch.h"
#include "mainscene/book/cat_box.h"
#include "services/android_manager.h"

namespace ww {
namespace {

constexpr float kToastTime = 1.6f, kToastHeight = -500;

}  // namespace

WW_COMPONENT(HomeSceneManager);
WW_COMPONENT(HomeFrameCloser);

// Null before a home is created and after it is destroyed, so callers have to test it, as
// HomeBgSpriteSetter does on each frame.
Ref<HomeSceneManager> HomeManager() { return AppManager::Instance().homeMgr; }

void HomeSceneManager::Describe(Type<HomeSceneManager>& type) {
  using Self = HomeSceneManager;
  type.Field("catRoot", &Self::catRoot).Required();
  // catHeart, screenBlock and prefAddCountEft may be left empty: the code that uses them tests for
  // null and does without.
  type.Field("catHeart", &Self::catHeart);
  type.Field("markerTL", &Self::markerTL).Required();
  type.Field("markerBR", &Self::markerBR).Required();
  type.Field("screenBlock", &Self::screenBlock);
  type.Field("mapList", &Self::mapList).Required();
  type.Field("exit", &Self::exit).Required();
  type.Field("catCount", &Self::catCount).Required();
  type.Field("photoClose", &Self::photoClose).Required();
  type.Field("photoOpen", &Self::photoOpen).Required();
  type.Field("photoFrame", &Self::photoFrame).Required();
  type.Field("catCountState", &Self::catCountState).Required();
  type.Field("homeShop", &Self::homeShop).Required();
  type.Field("exterior", &Self::exterior).Required();
  type.Field("grandmas", &Self::grandmas);
  type.Field("minTime", &Self::minTime);
  type.Field("maxTime", &Self::maxTime);
  type.Field("openAt", &Self::openAt);
  type.Field("fieldZeroPoint", &Self::fieldZeroPoint);
  type.Field("fieldTiles", &Self::fieldTiles);
  type.Field("prefFiledTileObj", &Self::prefFiledTileObj);
  type.Field("prefAddCountEft", &Self::prefAddCountEft);
  type.Field("popupParent", &Self::popupParent).Required();

  // The texts are what callers use, so they must match to the letter: OnCreate passes
  // "InitComplete" as a string, which the compiler cannot check against this line.
  type.Message("InitComplete", &Self::InitComplete);
  type.Message("ClickedExit", &Self::ClickedExit);
  type.Message("ClickedBroadcast", &Self::ClickedBroadcast);
  type.Message("ClickedCatBox", &Self::ClickedCatBox);
  type.Message("ClickedPhotoClose", &Self::ClickedPhotoClose);
  type.Message("ClickedPhotoOpen", &Self::ClickedPhotoOpen);
  type.Message("ClickedPhotoFrame", &Self::ClickedPhotoFrame);
  type.Message("LoadMainScene", &Self::LoadMainScene);
  type.Message("LoadBroadcastScene", &Self::LoadBroadcastScene);
  type.Message("DelayLoadMainScene", &Self::DelayLoadMainScene);
  type.Message("ScreenBlock", &Self::ScreenBlock);
  type.Message("ScreenRelease", &Self::ScreenRelease);
  type.Message("OpenZoomMaxToast", &Self::OpenZoomMaxToast);
  type.Message("OpenZoomMinToast", &Self::OpenZoomMinToast);
  type.Message("CreateCatBoxPop", &Self::CreateCatBoxPop);
  type.Message("ClickedHomeShop", &Self::ClickedHomeShop);
  type.Message("ClickedExterior", &Self::ClickedExterior);
}

void HomeSceneManager::OnCreate() {
  // The lower limit is settled first and the upper one raised to it, so DrawInterval does not get
  // a reversed range. Limits of 0 and 3 become 5 and 5, a fixed wait of five seconds.
  if (minTime == 0) minTime = 5;
  maxTime = std::max(maxTime, minTime);
  AppManager& app = AppManager::Instance();
  app.Init(&object(), "InitComplete");
  app.homeMgr = this;
  AndroidManager::Instance().ResetKeyLog();
}

void HomeSceneManager::OnEnable() {
  if (grandmas.empty()) return;
  // Being enabled again must not leave two loops running over the same grandmaIdx_. The index
  // itself is kept, so the new loop knows which grandma shows.
  coChanger_.Stop();
  coChanger_ = StartRoutine(GrandmaChanger());
}

void HomeSceneManager::OnStart() { Global.scene = Scene::Home; }

void HomeSceneManager::OnDestroy() {
  coChanger_.Stop();
  coDearCheck_.Stop();
  durivAdas_.clear();
  for (auto& [type, cells] : mapTiles) cells.Clear();
  mapTiles.clear();
  homeItemChart.clear();
  toast_ = nullptr;
  AppManager& app = AppManager::Instance();
  // Another home may have registered itself by now, and its entry must stay.
  if (app.homeMgr == this) app.homeMgr = nullptr;
}

void HomeSceneManager::InitComplete() {
  BoxManager& box = BoxManager::Instance();
  // One reading of the cats at home serves both the count and the heart round, so the two agree.
  const std::vector<NewCats> owned = box.GetNewCats_List_InHome();
  RefreshCatCount(static_cast<int>(owned.size()), static_cast<int>(box.GetNewCats_List().size()));
  isInit_ = true;
  if (const Ref<PinchableScrollRect> map = mapList->GetComponent<PinchableScrollRect>()) {
    map->SetNormalizedPosition(openAt);
  }
  exterior->SetActive(Global.isNewHome);
  homeShop->SetActive(Global.isNewHome);
  if (Global.isNewHome) BuildDecorGrid();
  StartDearRound(owned);
}

// The exits and the book.

void HomeSceneManager::ClickedExit() {
  DebugLog("ClickedExit");
  PlaySfx(SoundCode::SFX_3);
  PlaySfx(SoundCode::SFX_10_2);
  LoadMainScene();
}

void HomeSceneManager::ClickedBroadcast() {
  DebugLog("ClickedBroadcast");
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_10_1);
  LoadBroadcastScene();
}

void HomeSceneManager::ClickedCatBox() {
  DebugLog("ClickedCatBox");
  PlaySfx(SoundCode::SFX_2);
  CreateCatBoxPop();
}

void HomeSceneManager::LoadMainScene() {
  // The block goes up before loading starts, so that a second tap does not set off another button
  // meanwhile. Nothing here takes it down again.
  ScreenBlock();
  Global.scene = Scene::Main;
  QW_SceneManager::Instance().LoadScene(Scene::Main, false);
}

void HomeSceneManager::LoadBroadcastScene() {
  ScreenBlock();
  Global.scene = Scene::Broadcast;
  QW_SceneManager::Instance().LoadScene(Scene::Broadcast, false);
}

void HomeSceneManager::DelayLoadMainScene(float sec) {
  ScreenBlock();
  // The manager and the wait are passed as parameters, not captured: a coroutine keeps its
  // parameters in its own frame, while the captures would go with the temporary lambda at the end
  // of this statement. The manager is held by reference and must outlive the wait.
  StartRoutine([](HomeSceneManager& self, float wait) -> Routine {
    co_await Seconds(wait);
    self.LoadMainScene();
  }(*this, sec));
}

void HomeSceneManager::CreateCatBoxPop() {
  const auto popup =
      CreatePopup<CatBoxPopSetter>(Utility::GetPrefabs_HomePopup("CatBoxPop"), popupParent);
  popup->object().SetName("CatBoxPop");
  popup->transform().SetOffsets(Vec2(0), Vec2(0));
  popup->Init(std::string());
  popup->Open();
}

// Photo mode.

void HomeSceneManager::ClickedPhotoClose() {
  PlaySfx(SoundCode::SFX_2);
  // The frame is switched on first, so that its animator is active when "Start" is played.
  SetAlbumMode(true);
  if (const Ref<Animator> animator = photoFrame->GetComponent<Animator>()) {
    animator->Play("Start", 0, 0);
  }
}

void HomeSceneManager::ClickedPhotoOpen() {
  PlaySfx(SoundCode::SFX_2);
  SetAlbumMode(false);
}

void HomeSceneManager::ClickedPhotoFrame() { DebugLog("ClickedPhotoFrame"); }

// photoClose shows outside album mode and turns it on; photoOpen shows within it and turns it off.
// Just one of the two is on at a time.
void HomeSceneManager::SetAlbumMode(bool isOn) {
  exit->SetActive(!isOn);
  catCount->SetActive(!isOn);
  photoClose->SetActive(!isOn);
  photoOpen->SetActive(isOn);
  photoFrame->SetActive(isOn);
  isAlbumMode_ = isOn;
}

// The screen block.

void HomeSceneManager::ScreenBlock() {
  if (screenBlock) screenBlock->SetActive(true);
}

void HomeSceneManager::ScreenRelease() {
  if (screenBlock) screenBlock->SetActive(false);
}

// Without a screenBlock object the answer is false, even after ScreenBlock was called.
bool HomeSceneManager::IsScreenBlocked() const { return screenBlock && screenBlock->IsActive(); }

// Words over the picture.

void HomeSceneManager::RefreshCatCount(int owned, int total) {
  // Both numbers are set larger than the slash between them: 3 and 40 read as "3 / 40".
  catCountState->text = fmt::format("<size=57>{}<size=45> / <size=57>{}", owned, total);
}

void HomeSceneManager::CreateToastPop(const std::string& text, float duration, float y) {
  // One toast serves all messages. While it is there a new message replaces its text and time, and
  // the height asked for is ignored.
  if (toast_) return toast_->GetComponent<ToastPopSetter>()->UpdateComment(text, duration);
  toast_ = Instantiate(*Utility::GetPrefabs_Public("ToastPop"), &*popupParent);
  toast_->SetName("ToastPop");
  toast_->transform().scale = Vec2(1);
  toast_->transform().anchoredPosition = Vec2(0, y);
  toast_->GetComponent<ToastPopSetter>()->Init(text, duration);
}

void HomeSceneManager::OpenToast(const std::string& text, float duration, float y) {
  DebugLog("---OpenToast!!");
  CreateToastPop(text, duration, y);
}

void HomeSceneManager::OpenZoomMaxToast() {
  CreateToastPop(UiText("ZoomMax"), kToastTime, kToastHeight);
}

void HomeSceneManager::OpenZoomMinToast() {
  CreateToastPop(UiText("ZoomMin"), kToastTime, kToastHeight);
}

// The picture is flat: the depth is not used.
void HomeSceneManager::CreateCoinEffect(float x, float y, float, const std::string& text) {
  if (!prefAddCountEft || !fieldZeroPoint) return;
  const Ref<Object> effect = Instantiate(*prefAddCountEft, &*fieldZeroPoint);
  effect->SetName("EffectGold");
  effect->transform().scale = Vec2(1);
  const Ref<EffectObj_AddCountSetter> setter = effect->GetComponent<EffectObj_AddCountSetter>();
  setter->Init(text, 120, -120);
  setter->SetEffectScale(2);
  // Set in world space after the effect has its parent, so x and y are not offsets from
  // fieldZeroPoint.
  effect->transform().SetPosition(Vec2(x, y));
}

// The edges count as inside. World y grows upwards, so the top left marker holds the greatest y
// and the bottom right one the least.
bool HomeSceneManager::IsInBand(Vec2 position) const {
  const Vec2 topLeft = markerTL->transform().position();
  const Vec2 bottomRight = markerBR->transform().position();
  return position.x >= topLeft.x && position.x <= bottomRight.x && position.y >= bottomRight.y &&
         position.y <= topLeft.y;
}

// The grandmas: each pass hides the one that shows and shows another, or none.

int HomeSceneManager::DrawInterval() const {
  // The upper bound of Random::Int is excluded: 5 and 10 give 5 to 9 seconds. Equal limits would
  // leave an empty range, so they are answered without a draw.
  return minTime == maxTime ? minTime : Random::Int(minTime, maxTime);
}

Routine HomeSceneManager::GrandmaChanger() {
  // An index of -1 marks the very first run. It becomes the number of grandmas, which stands for
  // none showing, and the first pass comes after one second in place of a drawn wait.
  if (grandmaIdx_ == -1) {
    grandmaIdx_ = static_cast<int>(grandmas.size());
    co_await Seconds(1);
  } else {
    co_await Seconds(static_cast<float>(DrawInterval()));
  }
  for (;;) {
    GrandmaPass();
    const int wait = DrawInterval();
    DebugLog("----Sec = {}", wait);
    co_await Seconds(static_cast<float>(wait));
  }
}

void HomeSceneManager::GrandmaPass() {
  const int count = static_cast<int>(grandmas.size());
  if (grandmaIdx_ < count) {
    DebugLog("----FadeOut idx = {}", grandmaIdx_);
    PlayGrandma(grandmaIdx_, "FadeOut");
  }
  // The draw covers each grandma and one value more, count, for an empty scene. A repeat moves on
  // by one and wraps, so each pass changes something: with three grandmas, 2 drawn again becomes 3
  // (none), and 3 drawn again becomes 0.
  int pick = Random::Int(0, count + 1);
  if (pick == grandmaIdx_) pick = pick + 1 > count ? 0 : pick + 1;
  grandmaIdx_ = pick;
  if (pick < count) {
    DebugLog("----FadeIn idx = {}", pick);
    PlayGrandma(pick, "FadeIn");
  }
}

void HomeSceneManager::PlayGrandma(int index, std::string_view state) {
  const Ref<Object>& grandma = grandmas.at(index);
  // An empty slot in the list can still be drawn; that pass then shows nobody.
  if (!grandma) return;
  if (const Ref<Animator> animator = grandma->GetComponent<Animator>()) animator->Play(state, 0, 0);
}

void HomeFrameCloser::Describe(Type<HomeFrameCloser>& type) {
  type.Field("body", &HomeFrameCloser::body);
  type.Message("EndFrame", &HomeFrameCloser::EndFrame);
}

}  // namespace ww
