#include "director/DataCr.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/BackgroundFileWriter.h"
#include "platform/io/DataFolder.h"
#include "platform/text/Localization.h"

REGISTER_COMPONENT(DataCr);

namespace {

// A profile is a few kilobytes; anything far larger is not ours.
constexpr size_t kMaxProfileBytes = 4 * 1024 * 1024;

// Saves outlive a holder (a scene reload makes a new one while the last save may still be
// on its way), so the writer and what it last reported belong to the process. Its end,
// after main, still writes what is waiting.
struct SaveState {
  eng::BackgroundFileWriter writer;
  bool lastSaveFailed = false;
};
SaveState& State() {
  static SaveState state;
  return state;
}
eng::BackgroundFileWriter& Writer() { return State().writer; }

}  // namespace

std::filesystem::path DataCr::PlayerDataFile() const {
  // The stored name starts with a slash, as it is appended to the data folder's path.
  std::string name = SciezkaDoXml;
  if (!name.empty() && name.front() == '/') name.erase(0, 1);
  return eng::DataFolder::path() / name;
}

void DataCr::Awake() {
  InstDataKlas = std::make_shared<PlayerData>();
  LoadZmienne();
  instance = this;
  InstDataKlas->ApplePremium = true;
  ApplyDeviceLanguage();
}

void DataCr::RestujDane() { InstDataKlas->Reset(); }

DataCr::Odczyt DataCr::TryLoad(const std::filesystem::path& file, bool moveAsideWhenBad,
                               std::vector<uint8_t>* loadedBytes) {
  std::error_code ec;
  // The entry itself, not what a link points at: a dangling link is something to move aside.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return Odczyt::Missing;
  std::string error;
  auto bytes = eng::ReadFileBytes(file, kMaxProfileBytes, &error);
  std::optional<PlayerData> data;
  if (bytes) data = player_data_file::Decode(*bytes, error);
  if (data) {
    *InstDataKlas = std::move(*data);
    if (loadedBytes) *loadedBytes = std::move(*bytes);
    return Odczyt::Loaded;
  }
  eng::Log::Error("profile ", file.string(), " cannot be read: ", error);
  if (!moveAsideWhenBad) return Odczyt::Unreadable;
  std::filesystem::path movedTo;
  std::string moveError;
  // Keep the bytes: the player may want them back, and they tell us what went wrong.
  if (eng::MoveAside(file, &moveError, &movedTo)) {
    eng::Log::Error("the damaged profile was kept as ", movedTo.string());
    return Odczyt::Unreadable;
  }
  eng::Log::Error("the damaged profile could not be moved aside: ", moveError);
  return Odczyt::Stuck;
}

void DataCr::LoadZmienne() {
  // A save still being written (by this holder or one before a scene reload) lands first,
  // or the file read here would be an older one.
  CzekajNaZapisy();
  zapisZablokowany_ = false;
  const std::filesystem::path file = PlayerDataFile();
  const std::filesystem::path backup = eng::BackupPathFor(file);
  const Odczyt main = TryLoad(file, true);
  if (main == Odczyt::Stuck) {
    zapisZablokowany_ = true;
    eng::Log::Error("progress will not be saved while ", file.string(), " is in the way");
  }
  if (main == Odczyt::Loaded) {
    if (InstDataKlas->Kroki == 0) {
      StartFresh(backup, true);
      return;
    }
    eng::Log::Info("profile loaded, save ", InstDataKlas->Kroki);
    InstDataKlas->Repair();
    return;
  }
  std::vector<uint8_t> bytes;
  const Odczyt kopia = TryLoad(backup, false, &bytes);
  if (kopia == Odczyt::Loaded && InstDataKlas->Kroki != 0) {
    eng::Log::Info(main == Odczyt::Missing ? "profile missing" : "profile damaged",
                   "; restored from its backup ", backup.string(), ", save ", InstDataKlas->Kroki);
    // Whole again at once: the backup alone would be replaced by the next save, and the
    // next start would not see it if the game ended before then.
    if (!zapisZablokowany_) Writer().Submit(file, std::move(bytes));
    InstDataKlas->Repair();
    return;
  }
  StartFresh(backup, kopia != Odczyt::Missing);
}

void DataCr::StartFresh(const std::filesystem::path& backup, bool backupThere) {
  std::error_code ec;
  backupThere = backupThere && std::filesystem::exists(std::filesystem::symlink_status(backup, ec));
  if (backupThere && !zapisZablokowany_) {
    // The second save of the new profile would replace the backup: move it aside first, as
    // it may be all that is left of the player's progress.
    std::filesystem::path movedTo;
    std::string error;
    if (eng::MoveAside(backup, &error, &movedTo)) {
      eng::Log::Error("the profile's backup was kept as ", movedTo.string());
    } else {
      eng::Log::Error("the profile's backup could not be moved aside: ", error,
                      "; progress will not be saved over it");
      zapisZablokowany_ = true;
    }
  }
  eng::Log::Info("no profile to load; starting a new one");
  RestujDane();
  SaveZmienne();
}

void DataCr::SaveZmienne() {
  InstDataKlas->Kroki = DodajNasycajac(InstDataKlas->Kroki, 1);
  PlayerDataHolder = InstDataKlas;
  ReportFinishedSaves();
  if (zapisZablokowany_) {
    BladZapisu = PlayerDataFile().string() + " holds something that is not a profile";
    ++NieudaneZapisy;
    eng::Log::Error("profile not saved: ", BladZapisu);
    return;
  }
  Writer().Submit(PlayerDataFile(), player_data_file::Encode(*InstDataKlas));
}

void DataCr::Update() { ReportFinishedSaves(); }

void DataCr::OnDestroy() { CzekajNaZapisy(); }

bool DataCr::ZapisNiemozliwy() const { return zapisZablokowany_ || State().lastSaveFailed; }

void DataCr::CzekajNaZapisy() {
  Writer().WaitIdle();
  ReportFinishedSaves();
}

void DataCr::ReportFinishedSaves() {
  for (const eng::BackgroundFileWriter::Outcome& o : Writer().TakeOutcomes()) {
    // The previous file stays as it was; the next save tries again.
    if (!o.ok) {
      eng::Log::Error("profile not saved: ", o.error);
      if (instance) {
        ++instance->NieudaneZapisy;
        instance->BladZapisu = o.error;
      }
    }
    State().lastSaveFailed = !o.ok;
  }
}

void DataCr::Delete() {
  // Reset whether or not the file is still there: "reset data" must never save the
  // live profile unchanged.
  RestujDane();
  SkasujCloudDate();
  SaveZmienne();
}

eng::Sequence DataCr::ZresetujGre() {
  co_await eng::WaitForSeconds(0.1);
  eng::Engine::Get().RequestMainSceneReload();
}

void DataCr::ApplyDeviceLanguage() {
  std::string device = eng::Localization::DeviceLanguage();
  bool available = eng::Localization::IsAvailable(device);
  // Once only: after that the player's own choice stands. A language we have no texts
  // for is tried again at the next start, in case an update brings it.
  if (!InstDataKlas->PierwszyRazJezyk && available) {
    InstDataKlas->PierwszyRazJezyk = true;
    eng::Localization::SetLanguage(device);
  }
  eng::Log::Info("device language ", device, available ? " is available" : " is not available");
}

void DataCr::SkasujCloudDate() {}
void DataCr::SendDataToCloud() {}
void DataCr::NadpiszLocalDate() {}
void DataCr::SprawdzChmure() {}
void DataCr::authenticationSucceededEvent() {}
void DataCr::loadSnapshotSucceededEvent(const std::vector<uint8_t>&) {}

void DataCr::Methods(eng::MethodTable& t) {
  t.Add("SaveZmienne", &DataCr::SaveZmienne);
  t.Add("Delete", &DataCr::Delete);
  t.Add("ZresetujGre", &DataCr::StartZresetujGre);
}
