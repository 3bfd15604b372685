#include "core/DataCr.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolder.h"
#include "platform/text/Localization.h"

REGISTER_COMPONENT(DataCr);

namespace {

// A profile is a few kilobytes; anything far larger is not ours.
constexpr size_t kMaxProfileBytes = 4 * 1024 * 1024;

// Lists are made at their length; single values are left alone.
template <class T>
void SizeList(std::vector<T>& list, size_t count) {
  list.assign(count, T{});
}
template <class T>
void SizeList(T&, size_t) {}

template <class T>
void Fit(std::vector<T>& list, size_t count, const std::vector<T>& resetValues) {
  if (list.size() > count) list.resize(count);
  for (size_t i = list.size(); i < count; ++i) list.push_back(resetValues[i]);
}
template <class T>
void Fit(T&, size_t, const T&) {}

void ClampAll(std::vector<int32_t>& list, int32_t lo, int32_t hi) {
  for (int32_t& v : list) v = std::clamp(v, lo, hi);
}

}  // namespace

DataCr::PlayerData::PlayerData() {
#define DATACR_SIZE_LIST(kind, name, count) SizeList(name, count);
  PLAYER_DATA_FIELDS(DATACR_SIZE_LIST)
#undef DATACR_SIZE_LIST
  LevelZdobyty = 1;
  LiczbaMozgDoZebr = 800;
}

void DataCr::PlayerData::Reset() {
  bool applePremium = ApplePremium;
  int32_t jakiJezyk = JakiJezyk;
  *this = PlayerData();
  ApplePremium = applePremium;
  JakiJezyk = jakiJezyk;
  EquipWeapon = -1;
  DataCloud = std::string();
  DragonNaStale[0] = 1;
  OdlokwaneSwiaty[0] = 1;
  EquipSmokiNaStale[0] = true;
}

void DataCr::PlayerData::Repair() {
  PlayerData reset;
  reset.Reset();
#define DATACR_FIT_LIST(kind, name, count) Fit(name, count, reset.name);
  PLAYER_DATA_FIELDS(DATACR_FIT_LIST)
#undef DATACR_FIT_LIST
  Zamek = std::clamp(Zamek, 0, 5);
  WybranySwiat = std::clamp(WybranySwiat, 0, 3);
  LevelZdobyty = std::max(LevelZdobyty, 1);
  ClampAll(KeyForMachine, 0, 6);  // bulbs per world
  ClampAll(UpgradeItems, 0, 6);
  // Dragon upgrades are bought up to level 9; the nitro table reaches 10.
  ClampAll(UgradeArmorDragon, 0, 10);
  ClampAll(UgradeGroundDragon, 0, 10);
  ClampAll(UgradeNITRODragon, 0, 10);
}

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

bool DataCr::TryLoad(const std::filesystem::path& file, bool moveAsideWhenBad) {
  std::string error;
  auto bytes = eng::ReadFileBytes(file, kMaxProfileBytes, &error);
  std::optional<PlayerData> data;
  if (bytes) data = player_data_file::Decode(*bytes, error);
  if (data) {
    *InstDataKlas = std::move(*data);
    return true;
  }
  eng::Log::Error("profile ", file.string(), " cannot be read: ", error);
  if (moveAsideWhenBad) {
    std::filesystem::path movedTo;
    std::string moveError;
    // Keep the bytes: the player may want them back, and they tell us what went wrong.
    if (eng::MoveAside(file, &moveError, &movedTo)) {
      eng::Log::Error("the damaged profile was kept as ", movedTo.string());
    } else {
      eng::Log::Error("the damaged profile could not be moved aside: ", moveError);
    }
  }
  return false;
}

void DataCr::LoadZmienne() {
  std::filesystem::path file = PlayerDataFile();
  std::error_code ec;
  bool exists = std::filesystem::exists(file, ec);
  bool loaded = false;
  if (exists) {
    loaded = TryLoad(file, true);
    if (!loaded) {
      std::filesystem::path backup = eng::BackupPathFor(file);
      if (std::filesystem::exists(backup, ec)) {
        loaded = TryLoad(backup, false);
        if (loaded) eng::Log::Info("profile restored from its backup ", backup.string());
      }
    }
  }
  if (!loaded) {
    RestujDane();
    SaveZmienne();
    return;
  }
  if (InstDataKlas->Kroki == 0) {
    RestujDane();
    SaveZmienne();
    return;
  }
  InstDataKlas->Repair();
}

void DataCr::SaveZmienne() {
  InstDataKlas->Kroki += 1;
  std::vector<uint8_t> bytes = player_data_file::Encode(*InstDataKlas);
  std::string error;
  if (!eng::WriteFileAtomically(PlayerDataFile(), bytes, &error)) {
    // The previous file stays as it was; the next save tries again.
    eng::Log::Error("profile not saved: ", error);
    ++NieudaneZapisy;
    BladZapisu = error;
  }
  PlayerDataHolder = InstDataKlas;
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
