/*
 * Decides which jobs must run again, by comparing a digest of a job's input files with the one
 * kept from its last run. The constructor loads the entries from CBOR, and Save writes them back
 * if Enter or KeepOnly has changed them. BeginRound must come before IsDue and Enter, as both take
 * digests through the stamps and the start time that it sets. An empty digest marks a job as due,
 * whatever its files look like.
 */
#include "tools/content/pack/ledger.h"

#include "tools/content/files.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

template <class Texts>
Data ToList(const Texts& texts) {
  return Data::List(texts.begin(), texts.end());
}

template <class Texts>
Texts FromList(const Data& list) {
  Texts texts;
  for (const Data& text : list.AsList()) texts.insert(texts.end(), text.AsText());
  return texts;
}

// Empty for a file that has changed since `limit`.
std::string Stamp(const fs::path& file, fs::file_time_type limit) {
  std::error_code failure;
  const fs::file_time_type time = last_write_time(file, failure);
  // A missing file has a stamp of its own, so a job that looked for it in vain falls due once it
  // appears.
  if (failure) return "none;";
  if (time > limit) return "";
  return fmt::format("{} {};", time.time_since_epoch().count(), file_size(file, failure));
}

}  // namespace

Data Outcome::ToData() const {
  return Data::Map{
      {"inputs", ToList(inputs)}, {"outputs", ToList(outputs)}, {"errors", ToList(errors)}};
}

Outcome Outcome::FromData(const Data& data) {
  return {FromList<std::set<std::string>>(data["inputs"]),
          FromList<std::set<std::string>>(data["outputs"]),
          FromList<std::vector<std::string>>(data["errors"])};
}

Ledger::Ledger(fs::path file, fs::path pack) : file_(std::move(file)), pack_(std::move(pack)) {
  try {
    const Data saved = Data::FromCbor(ReadFile(file_));
    for (const Data& entry : saved.AsList()) {
      entries_[entry["job"].AsText()] = {Outcome::FromData(entry), entry["digest"].AsText()};
    }
  } catch (const std::exception&) {
    // Drops what was read before the damage, so that no job is judged by half a ledger.
    entries_.clear();
  }
}

void Ledger::BeginRound() {
  roundStart_ = fs::file_time_type::clock::now();
  stamps_.clear();
}

// An empty result means that an input changed after the round began, so what a job read may no
// longer be what is on the disk.
std::string Ledger::Digest(const std::set<std::string>& inputs) {
  std::string all;
  for (const std::string& input : inputs) {
    // Enter reuses the stamp that IsDue took. If a file changes while its job runs, the digest
    // still holds the older stamp, and the next round finds the job due.
    const auto [stamp, isNew] = stamps_.try_emplace(input);
    if (isNew) stamp->second = Stamp(input, roundStart_);
    if (stamp->second.empty()) return "";
    all += stamp->second;
  }
  return std::to_string(std::hash<std::string>()(all));
}

bool Ledger::IsDue(const std::string& job) {
  const auto found = entries_.find(job);
  if (found == entries_.end()) return true;
  const auto& [outcome, digest] = found->second;
  return digest.empty() || digest != Digest(outcome.inputs) ||
         std::ranges::any_of(outcome.outputs,
                             [&](const std::string& output) { return !exists(pack_ / output); });
}

void Ledger::Enter(const std::string& job, Outcome outcome) {
  Entry& entry = entries_[job];
  entry.digest = outcome.errors.empty() ? Digest(outcome.inputs) : "";
  // Keeps Sweep from removing what the job wrote before it failed: earlier {a, b} and new {b, c}
  // give {a, b, c}.
  if (!outcome.errors.empty()) outcome.outputs.merge(entry.outcome.outputs);
  entry.outcome = std::move(outcome);
  isChanged_ = true;
}

void Ledger::KeepOnly(const std::set<std::string>& jobs) {
  isChanged_ |=
      std::erase_if(entries_, [&](auto& entry) { return !jobs.contains(entry.first); }) > 0;
}

void Ledger::Sweep() const {
  std::set<std::string_view> wanted;
  for (const auto& [job, entry] : entries_) {
    wanted.insert(entry.outcome.outputs.begin(), entry.outcome.outputs.end());
  }
  for (const std::string& name : ListFiles(pack_)) {
    if (!wanted.contains(name)) remove(pack_ / name);
  }
}

void Ledger::Save() const {
  if (!isChanged_) return;
  Data::List saved;
  for (const auto& [job, entry] : entries_) {
    Data& data = saved.emplace_back(entry.outcome.ToData());
    data.Set("job", job);
    data.Set("digest", entry.digest);
  }
  WriteFile(file_, CborOf(std::move(saved)));
}

}  // namespace ww
