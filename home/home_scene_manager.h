// The home: a picture to pan and pinch in which the rescued cats idle, with hearts to rub over a
// few of them, grandmas who come and go, and a photo mode without the buttons. The manager is
// created with its scene, enters itself as `AppManager::homeMgr` and builds the home when the
// application answers `InitComplete`. The sources are in home/scene/.
#pragma once

#include <string>
#include <vector>

#include "data/records/progress.h"
#include "engine/engine.h"
#include "engine/ui/label.h"

namespace ww {

class PinchableScrollRect;

class HomeSceneManager final : public Component {
 public:
  Ref<Object> catRoot;  // One figure for each cat, named by its id.
  Ref<Object> catHeart;
  // Their world positions bound the band of the picture that is drawn: x from the first to the
  // second, y from the second up to the first.
  Ref<Object> markerTL, markerBR;
  Ref<Object> screenBlock;
  Ref<Object> mapList;
  Ref<Object> exit, catCount, photoClose, photoOpen, photoFrame;
  Ref<Label> catCountState;
  Ref<Object> homeShop, exterior;
  std::vector<Ref<Object>> grandmas;
  int minTime = 5, maxTime = 10;  // Seconds between two changes of grandma.
  Ref<Object> fieldZeroPoint;
  Ref<Object> prefAddCountEft;
  Ref<Object> popupParent;

  static void Describe(Type<HomeSceneManager>& type);

  void InitComplete();
  bool IsInit() const { return isInit_; }

  void ClickedExit();
  void ClickedBroadcast();
  void ClickedCatBox();
  // The photo button of the plain view is "close", since it closes the buttons.
  void ClickedPhotoClose();
  void ClickedPhotoOpen();
  void ClickedPhotoFrame();
  void LoadMainScene();
  void LoadBroadcastScene();
  void DelayLoadMainScene(float sec);

  void ScreenBlock();
  void ScreenRelease();
  bool IsScreenBlocked() const;
  bool IsAlbumMode() const { return isAlbumMode_; }

  void RefreshCatCount(int owned, int total);
  // One toast at a time: another text while it shows takes its place and begins its time anew.
  void CreateToastPop(const std::string& text, float duration, float y);
  void OpenToast(const std::string& text, float duration, float y);
  void OpenZoomMaxToast();
  void OpenZoomMinToast();
  void CreateCatBoxPop();
  void CreateCoinEffect(float x, float y, float z, const std::string& text);

  Ref<Object> GetTopLeftLimit() const { return markerTL; }
  Ref<Object> GetBottomRightLimit() const { return markerBR; }
  Ref<Object> GetMapList() const { return mapList; }
  // Whether a world position lies in the drawn band, bounds included.
  bool IsInBand(Vec2 position) const;

  // The heart round: when it ends, and the cats of it, in the order they were picked.
  const std::string& nextDearTime() const { return nextDearTime_; }
  const std::vector<std::string>& durivAdas() const { return durivAdas_; }

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  int DrawInterval() const;
  Routine GrandmaChanger();
  void GrandmaPass();
  void PlayGrandma(int index, std::string_view state);
  void SetAlbumMode(bool isOn);

  // The heart rounds, in home/scene/hearts.cpp.
  void StartDearRound(const std::vector<NewCats>& owned);
  void OpenDearRound(const std::vector<NewCats>& owned);
  void PlaceHearts();
  void WriteDearRows();
  Routine DearCheckTimer();

  bool isInit_ = false;
  bool isAlbumMode_ = false;
  int grandmaIdx_ = -1;  // As many as there are grandmas means none shows.
  RoutineHandle coChanger_;
  Ref<Object> toast_;
  std::string nextDearTime_;
  std::vector<std::string> durivAdas_;
  RoutineHandle coDearCheck_;
};

// How many hearts a round has for that many owned cats.
int HeartCount(int ownedCats);

// On the photo frame: its animation ends photo mode.
class HomeFrameCloser final : public Component {
 public:
  Ref<HomeSceneManager> body;

  static void Describe(Type<HomeFrameCloser>& type);

  void EndFrame() {
    if (body) body->ClickedPhotoOpen();
  }
};

// The home's manager while the home is loaded, else none.
Ref<HomeSceneManager> HomeManager();

}  // namespace ww
