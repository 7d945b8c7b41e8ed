/*
 * Gives the device its folders, language, local time, notifications, analytics file and pace.
 * These parts are independent of each other, though the folders and the language both read the
 * environment. Two of them need regular calls: `WaitForSteps` before each round of steps, and
 * `ShowThoseDue`, without which a scheduled notification just waits. Most failures end in a
 * default or in nothing shown, but a missing resource folder throws.
 */
#include "platform/desktop/desktop_services.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace ww {
namespace {

namespace fs = std::filesystem;
using std::chrono::system_clock;

constexpr char kFolderName[] = "whisker-wits";

std::string_view Environment(const char* name) {
  // An unset variable gives null, from which no string_view may be made.
  const char* value = std::getenv(name);
  return value ? value : "";
}

// As the desktop's libraries find it: the environment first, then the account.
fs::path HomeFolder() {
  if (const std::string_view home = Environment("HOME"); !home.empty()) return home;
  const passwd* account = getpwuid(getuid());
  return account && account->pw_dir ? account->pw_dir : "/";
}

fs::path UserFolder(const char* variable, const char* belowHome) {
  const fs::path chosen = Environment(variable);
  // A relative path in the variable is passed over, as the XDG rules ask. With a home of /home/me
  // and .local/share, the result is /home/me/.local/share/whisker-wits.
  return (chosen.is_absolute() ? chosen : HomeFolder() / belowHome) / kFolderName;
}

// The desktop's notification library, opened when the first notification is shown rather than at
// every start: it and what it needs are a third of the libraries the program would load. Where it
// is missing, notifications are not shown and the game goes on.
class NotificationLibrary {
 public:
  static const NotificationLibrary* Open() {
    // Made at the first call and kept until the program ends, so a library that was not found is
    // not looked for again.
    static const NotificationLibrary library;
    // `show_` is set last and only if all the other functions were found, so it alone tells
    // whether the library can be used.
    return library.show_ ? &library : nullptr;
  }

  void Display(const Notification& notification) const {
    if (!isInitted_() && !init_("Whisker Wits")) return;
    void* note = new_(notification.title.c_str(), notification.message.c_str(), nullptr);
    if (!note) return;
    // The new boolean is a floating reference, which the hint takes over, so it is not released
    // here.
    setHint_(note, "suppress-sound", newBoolean_(!notification.hasSound));
    show_(note, nullptr);
    // Gives up the reference from `new_`, whether or not showing worked. The null passed above
    // means that an error is not reported.
    unref_(note);
  }

 private:
  NotificationLibrary() {
    // Binding everything now makes an incomplete library fail here, rather than in the middle of a
    // later call. RTLD_LOCAL keeps its symbols from other libraries.
    void* handle = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return;
    const auto find = [&](auto& function, const char* name) {
      // Each symbol is cast to the type of the pointer it fills. Nothing checks that against the
      // library, so the declarations below must match its C functions. The names starting with g_
      // come from libraries it depends on, which dlsym searches as well.
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      return function != nullptr;
    };
    Show show = nullptr;
    if (find(isInitted_, "notify_is_initted") && find(init_, "notify_init") &&
        find(new_, "notify_notification_new") && find(setHint_, "notify_notification_set_hint") &&
        find(newBoolean_, "g_variant_new_boolean") && find(unref_, "g_object_unref") &&
        find(show, "notify_notification_show")) {
      show_ = show;
    }
  }

  // A truth is an int, and a notification, a hint and an error are only passed on.
  using Show = int (*)(void*, void**);
  int (*isInitted_)() = nullptr;
  int (*init_)(const char*) = nullptr;
  void* (*new_)(const char*, const char*, const char*) = nullptr;
  void (*setHint_)(void*, const char*, void*) = nullptr;
  void* (*newBoolean_)(int) = nullptr;
  void (*unref_)(void*) = nullptr;
  Show show_ = nullptr;
};

void Display(const Notification& notification) {
  if (const NotificationLibrary* library = NotificationLibrary::Open()) {
    library->Display(notification);
  }
}

}  // namespace

Folders FindFolders() {
  // The program at /usr/bin/game gives the prefix /usr, and so /usr/share/whisker-wits. Following
  // the link makes this independent of the working directory.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path resources = prefix / "share" / kFolderName;
  // Else the first scene would be missing, which says less.
  if (std::error_code error; !fs::is_directory(resources, error)) {
    throw std::runtime_error(fmt::format(
        "The game's pictures and scenes should be in {}, which is missing. Installing the game "
        "again should mend this.",
        resources.string()));
  }
  return {.resources = {resources},
          .data = UserFolder("XDG_DATA_HOME", ".local/share"),
          .state = UserFolder("XDG_STATE_HOME", ".local/state")};
}

std::string LanguageOfEnvironment() {
  // The first match wins, so the regions of Chinese have to stand before plain zh, which would
  // take them all.
  constexpr std::pair<std::string_view, const char*> kLocales[] = {
      {"en", "English"},
      {"ko", "Korean"},
      {"ja", "Japanese"},
      {"zh_TW", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh_MO", "ChineseTraditional"},
      {"zh", "ChineseSimplified"},
  };
  const auto languageOf = [&](std::string_view locale) -> const char* {
    // Drops the encoding and the variant: ko_KR.UTF-8 becomes ko_KR, which matches by its part
    // before the underscore, ko. For zh_TW the whole name matches first, while zh_SG falls through
    // to zh.
    locale = locale.substr(0, locale.find_first_of(".@"));
    for (const auto& [name, language] : kLocales) {
      if (locale == name || locale.substr(0, locale.find('_')) == name) return language;
    }
    return nullptr;
  };
  // A list in order of preference, of which the first that the game has texts for wins. The game
  // has none in Simplified Chinese.
  const std::string_view list = Environment("LANGUAGE");
  for (size_t start = 0; start < list.size();) {
    // The last entry has no colon after it and ends with the list. In fr:ko, fr gives nothing, the
    // next start is 3, and ko gives Korean.
    const size_t end = std::min(list.find(':', start), list.size());
    const char* language = languageOf(list.substr(start, end - start));
    if (language && std::string_view(language) != "ChineseSimplified") return language;
    start = end + 1;
  }
  // In the order in which the C library ranks them. The first that is set decides, even if its
  // language is unknown, which gives English.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::string_view locale = Environment(variable); !locale.empty()) {
      const char* language = languageOf(locale);
      return language ? language : "English";
    }
  }
  return "English";
}

LocalTime SystemCalendar::Now() const {
  const auto now = std::chrono::floor<std::chrono::milliseconds>(system_clock::now());
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Adding the zone's offset makes the count read as the wall clock: 12:00:00.250 UTC at an offset
  // of 7200 seconds becomes 14:00:00.250.
  return LocalTime{now.time_since_epoch() + std::chrono::seconds{local.tm_gmtoff}};
}

void DesktopNotifier::Schedule(Notification notification) {
  // A notification with the same id replaces the one waiting. The delay becomes a point of the
  // system clock, so time spent suspended counts.
  waiting_[notification.id] = {system_clock::now() + notification.delay, notification};
}

void DesktopNotifier::ShowThoseDue() {
  // Showing happens inside the test for erasing, so each is shown once. Those due together come in
  // the order of their ids.
  std::erase_if(waiting_, [](const auto& entry) {
    const bool isDue = entry.second.due <= system_clock::now();
    if (isDue) Display(entry.second.notification);
    return isDue;
  });
}

std::string AnalyticsLog::FindProblem() {
  std::error_code error;
  fs::create_directories(file_.parent_path(), error);
  // Opening to append harms no earlier events, and it also reveals a folder that could not be
  // made, whose error is ignored above.
  return std::ofstream(file_, std::ios::app) ? "" : fmt::format("cannot write {}", file_.string());
}

void AnalyticsLog::Record(const AnalyticsEvent& event) {
  std::error_code error;
  // A file that does not exist yet gives an error here and skips the renaming.
  if (const auto size = fs::file_size(file_, error); !error && size >= kMaxBytes) {
    // Turns analytics.jsonl into analytics.old.jsonl, replacing an older one, so at most two files
    // are kept. If this fails the event is dropped, since writing it would let the file grow past
    // its limit.
    fs::rename(file_, fs::path(file_).replace_extension("old.jsonl"), error);
    if (error) return;
  }
  const nlohmann::json line{{"time", system_clock::to_time_t(system_clock::now())},
                            {"event", event.name},
                            {"parameters", event.parameters}};
  // Opened for each event, so the line is written out at once. Text that is not valid UTF-8 gets
  // replacement characters, where dump would otherwise throw.
  std::ofstream(file_, std::ios::app)
      << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void AnalyticsLog::RecordProperty(const std::string& name, const std::string& value) {
  Record({"user_property", {{name, value}}});
}

int StepClock::WaitForSteps(int patience, const NewsWait& waitForNews) {
  // A longer gap is a start or a suspended machine, and catching up would only rush the game.
  constexpr Steps kLongestCatchUp{30};
  using std::chrono::steady_clock;
  // Counted from `start_` and not from the last waking, so that late wakings do not add up.
  // Rounding up matters: a step is 16,666,666.67 ns, and waking at 16,666,666 would make the floor
  // below count no step.
  const auto dueAt = [&](int steps) {
    return start_ + std::chrono::ceil<steady_clock::duration>(done_ + Steps{steps});
  };

  std::this_thread::sleep_until(dueAt(1));
  // The first step has already been waited for. News can only cut short the steps beyond it.
  if (patience > 1 && waitForNews) {
    const steady_clock::duration left = dueAt(patience) - steady_clock::now();
    if (left > steady_clock::duration::zero()) waitForNews(left);
  }
  // With 100 steps done and 103.4 passed, 3 are due, and the 0.4 stays for the next call.
  const Steps due = std::chrono::floor<Steps>(steady_clock::now() - start_) - done_;
  if (due > kLongestCatchUp) {
    // After more than half a second the count begins anew from now, and the missed steps are
    // dropped.
    start_ = steady_clock::now();
    done_ = {};
    return 1;
  }
  done_ += due;
  return static_cast<int>(due.count());
}

}  // namespace ww
