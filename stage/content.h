// What the game scene asks of the rooms above it. Each is implemented by the component named.
#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"

namespace ww {

using NamedObjects = std::map<std::string, Ref<Object>, std::less<>>;
// A set of object names, each mapped to itself.
using NameMap = std::map<std::string, std::string, std::less<>>;

// ClearTargetSetter, on a stage's root: the objects that the answer tables look up.
class ClearTargets {
 public:
  virtual NamedObjects GetClearTarget() const = 0;

 protected:
  virtual ~ClearTargets() = default;
};

// EventTargetAction, which inventory items are offered to by their id.
class KeyedAction {
 public:
  // Whether it acted.
  virtual bool SetAction(const std::string& key) = 0;

 protected:
  virtual ~KeyedAction() = default;
};

// ZoomController, on the stage area. It is enabled only for games that zoom.
class StageZoom {
 public:
  virtual void SetGameContent(Object* content) = 0;

 protected:
  virtual ~StageZoom() = default;
};

// JoypadController, on each pad.
class DirectionPad {
 public:
  virtual Vec2 GetPadVector() const = 0;
  virtual Vec2 GetTopLeftPosition() const = 0;
  virtual Vec2 GetBotRightPosition() const = 0;

 protected:
  virtual ~DirectionPad() = default;
};

// ContactChecker, on a figure that the pad may move.
class PadFigure {
 public:
  virtual bool IsStartingTarget() const = 0;

 protected:
  virtual ~PadFigure() = default;
};

// PadLocationSetter, which turns such a figure the way it goes.
class PadFacing {
 public:
  virtual void SetPadForce(Vec2 force) = 0;

 protected:
  virtual ~PadFacing() = default;
};

// CustomDelaySight, on a figure that looks behind itself now and then.
class Watcher {
 public:
  virtual bool IsLookingBack() const = 0;

 protected:
  virtual ~Watcher() = default;
};

// RescuePopSetter, on "RescuePop" and "RescuePop_Nolla".
class RescuePopup {
 public:
  virtual void Init(const std::string& cat_id) = 0;
  virtual void SetCallback(Object* target, std::string callbackClose) = 0;

 protected:
  virtual ~RescuePopup() = default;
};

// TryRPSGamePopSetter: the offer of the chance game.
class ChanceOfferPopup {
 public:
  virtual void Init(const std::string& item, int ea, const std::string& cat_id) = 0;
  virtual void SetCallback(Object* target, std::string callbackCatfoodRoulette,
                           std::string callbackAdsRoulette) = 0;

 protected:
  virtual ~ChanceOfferPopup() = default;
};

// RPSGamePopSetter, told whether an ad paid for it, and RandomBoxPopSetter, whether the box holds
// a prize.
class ChanceRoundPopup {
 public:
  virtual void Init(bool flag) = 0;
  virtual void SetCallback(Object* target, std::string callback) = 0;

 protected:
  virtual ~ChanceRoundPopup() = default;
};

// NollaBonusPopSetter: a prize of cat food or coins.
class ChancePrizePopup {
 public:
  virtual void Init(const std::string& bonus_type, int bonus_ea) = 0;

 protected:
  virtual ~ChancePrizePopup() = default;
};

}  // namespace ww
