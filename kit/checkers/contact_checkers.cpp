/*
 * Turns physics contacts into messages, keys and reports to the game. The handlers of
 * ContactColiderChecker keep isContact and contactName_; a collision only updates them, while a
 * trigger contact can also send to the receivers, at once or after a dwell timed with Invoke. Some
 * games, told apart by currentGameID, change what is sent. ContactChecker heeds collisions alone
 * and passes the other object's name to the game and to FireKey.
 */
#include "kit/checkers/contact_checkers.h"

#include "base/global.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kCandles = 46, kHardCandles = 10046, kHardLadder = 10067;
constexpr int kCrossing = 23, kHardCrossing = 10023;
constexpr int kNamelessContacts = 10100;

constexpr const char* kDelayContact = "DelayContact";

template <class... Ids>
bool IsGame(Ids... ids) {
  return ((Global.currentGameID == ids) || ...);
}

template <class Collider>
void SwitchOff(const Object& object) {
  if (auto* collider = object.First<Collider>()) collider->SetEnabled(false);
}

void MarkTouchedAreas(CatnipAreas& ladder) {
  for (int i = 0; i < std::ssize(ladder.GetArea()); ++i) {
    if (ladder.GetArea()[i]->isContact) ladder.IsResult(i, true);
  }
}

void CheckCollider(const Object& object) {
  if (!object.GetComponentInChildren<Collider2D>(Search::IncludeInactive)) {
    throw Error("it needs a collider");
  }
}

}  // namespace

WW_COMPONENT(ContactColiderChecker);
WW_COMPONENT(ContactChecker);

void ContactColiderChecker::Describe(Type<ContactColiderChecker>& type) {
  using Self = ContactColiderChecker;
  type.Field("checkTarget", &Self::checkTarget);
  type.Field("target", &Self::target);
  type.Field("methodName", &Self::methodName);
  type.Field("isContactedDirectSendMsg", &Self::isContactedDirectSendMsg);
  type.Field("isDelay", &Self::isDelay);
  type.Field("delaySeconds", &Self::delaySeconds);
  type.Field("isEventEnd", &Self::isEventEnd);
  type.Message(
      "ContactCheck", +[](Self& self, Object* obj) { self.ContactCheck(obj); });
  type.Message(
      "ContactCheck", +[](Self& self, const std::string& name) { self.ContactCheck(name); });
  type.Message("ContactCheckName", &Self::ContactCheckName);
  type.Message(kDelayContact, &Self::DelayContact);
  type.Check(&Self::Check);
}

void ContactColiderChecker::Check() const {
  CheckCollider(object());
  if (methodName.empty()) return;
  if (target.size() < checkTarget.size()) throw Error("each checkTarget needs a target");
  for (const auto& receiver : target) {
    // A receiver must take a bool or, failing that, pass the check with a string, since
    // SendContact sends one or the other according to the game.
    if (receiver && !receiver->Understands(methodName, true)) {
      CheckValueMessage(receiver, methodName, "");
    }
  }
}

void ContactColiderChecker::CheckPolledAbout(const Object& watched, std::string_view answer) const {
  if (methodName != answer || !Watches(watched)) {
    throw Error("{} must watch {} and answer with {}", name(), watched.name(), answer);
  }
  if (GetComponent<BoxCollider2D>() || GetComponent<PolygonCollider2D>()) {
    throw Error("{} needs a circle or a capsule, since asking switches others off", name());
  }
}

void ContactColiderChecker::OnStart() {
  if (!IsGame(kHardLadder)) return;
  const Objects& catNip = FindComponent<CatnipAreas>()->GetCatNip();
  // Makes room for each target before both lists are overwritten index by index: 1 checkTarget and
  // 3 targets give 3 checkTarget entries.
  checkTarget.resize(std::max(checkTarget.size(), target.size()));
  for (int i = 0; i < std::ssize(target) && IsValidIndex(*this, i, catNip.size()); ++i) {
    target[i] = checkTarget[i] = catNip[i];
  }
}

bool ContactColiderChecker::Watches(const Object& other) const {
  return std::ranges::count(checkTarget, &other, &Ref<Object>::get) > 0;
}

void ContactColiderChecker::OnContactEnter(const Contact& contact) {
  const Object& other = contact.other.object();
  if (!contact.isTrigger) {
    isContact |= Watches(other);
    if (!checkTarget.empty()) contactName_ = IsGame(kHardLadder) ? name() : other.name();
    return;
  }
  // Walks a copy, so a receiver may change the list meanwhile. The name form of ContactCheck runs
  // once per entry, whichever object entered: with two entries it runs twice.
  for (const Object* watched : Objects(checkTarget)) {
    if (watched == &other && !isDelay) {
      isContact = true;
      if (isContactedDirectSendMsg) ContactCheck(&object());
    }
    contactName_ = other.name();
    ContactCheck(contactName_);
  }
}

void ContactColiderChecker::OnContactStay(const Contact& contact) {
  Object& other = contact.other.object();
  if (!contact.isTrigger || !isDelay || !Watches(other) || IsInvoking(kDelayContact)) return;
  // The first stay starts the timer and goes no further while isContact is false. With
  // delaySeconds at 2, DelayContact sets it 2 seconds later; the next stay starts the timer again
  // and tells the receivers, so a lasting contact is told about every 2 seconds.
  Invoke(kDelayContact, delaySeconds);
  if (!isContact) return;
  if (IsGame(kHardLadder)) MarkTouchedAreas(*FindComponent<CatnipAreas>());
  // While the stage is paused nothing is told, and the next try comes after another full delay.
  if (!IsStagePaused()) ContactCheck(&other);
}

void ContactColiderChecker::OnContactExit(const Contact& contact) {
  Object& other = contact.other.object();
  // Any leaving object clears the name, watched or not; isContact falls only when a watched one
  // leaves.
  if (!checkTarget.empty()) contactName_.clear();
  if (!Watches(other)) return;
  isContact = false;
  if (!contact.isTrigger) return;
  // On every stage, not only that of the candles: a dwell cut short must not mark as touching
  // an object that has already gone.
  CancelInvoke(kDelayContact);
  if (IsGame(kHardCandles)) {
    other.TrySend("SetIsCat", false);
    other.TrySend("SetIsSatan", false);
  }
}

void ContactColiderChecker::ContactCheck(Object* obj) {
  if (isEventEnd) return;
  // Comes before the match by index, so even an object that matches nothing switches them off.
  SwitchOffBoxAndPolygon(object());
  for (size_t i = 0; i < std::min(checkTarget.size(), target.size()); ++i) {
    if (checkTarget[i] == obj) SendContact(target[i]);
  }
}

void ContactColiderChecker::ContactCheck(const std::string& name) {
  if (isEventEnd) return;
  for (Object* receiver : Objects(target)) {
    // With no contact name, only a receiver that bears the given name gets the contact message.
    // Otherwise the given name must equal the contact name, and each receiver gets that name, or
    // isContact in the game of kNamelessContacts; in the two crossing games nothing is sent.
    if (contactName_.empty()) {
      if (receiver && receiver->name() == name) SendContact(receiver);
    } else if (name == contactName_ && !IsGame(kCrossing, kHardCrossing)) {
      const Callback callback{receiver, methodName};
      IsGame(kNamelessContacts) ? callback.Send(isContact) : callback.Send(name);
    }
  }
}

void ContactColiderChecker::ContactCheckName() {
  SwitchOffBoxAndPolygon(object());
  for (Object* receiver : Objects(target)) SendContact(receiver);
}

void SwitchOffBoxAndPolygon(const Object& object) {
  SwitchOff<BoxCollider2D>(object);
  SwitchOff<PolygonCollider2D>(object);
}

void ContactColiderChecker::SendContact(Object* receiver) const {
  if (!receiver) return;
  const Callback callback{receiver, methodName};
  // In these games the receiver gets its own name instead of isContact.
  const bool sendsName = IsGame(kCandles, kHardCandles, kHardLadder);
  sendsName ? callback.Send(receiver->name()) : callback.Send(isContact);
}

void ContactChecker::Describe(Type<ContactChecker>& type) {
  type.Field("isStartingTarget", &ContactChecker::isStartingTarget);
  type.Field("isEventLoop", &ContactChecker::isEventLoop);
  type.Check([](ContactChecker& self) { CheckCollider(self.object()); });
}

void ContactChecker::OnContactEnter(const Contact& contact) {
  if (contact.isTrigger) return;
  const auto game = CurrentGame();
  if (!game) return;
  const std::string& other = contact.other.name();
  // Reported even after isEnded_ is set; that flag holds back only the key and the stopping of the
  // pad.
  if (GetComponent<Rigidbody2D>()) game->ContactResult(name(), other);
  if (isEnded_) return;
  if (!isEventLoop) {
    // Set before the calls below, so a collision that they lead to fires no second key.
    isEnded_ = true;
    SwitchOff<BoxCollider2D>(object());
    game->StopPadAction();
  }
  FireKey(object(), other);
}

}  // namespace ww
