#pragma once
// The player's profile holder: one record (core/PlayerData.h) kept for the life of the
// process, read and written directly through DataCr::instance->InstDataKlas by the
// director and through ProfileLinks by the rest of the game, and saved whole to one
// file in the data folder. A save is encoded at once and written by a
// background writer, so the frame never waits for the disk.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

class DataCr : public eng::Component {
 public:
  // The saved profile, the base's record under the name the profile file gives it.
  using PlayerData = ::PlayerData;

  inline static eng::Ref<DataCr> instance;

  std::shared_ptr<PlayerData> InstDataKlas;
  // The record last written to the file (the same object as InstDataKlas once saved).
  std::shared_ptr<PlayerData> PlayerDataHolder = std::make_shared<PlayerData>();
  std::string SciezkaDoXml = "/Data_KV7.XML";
  // Saves that have failed since the start and the last one's reason: the interface
  // tells the player once a run.
  int NieudaneZapisy = 0;
  std::string BladZapisu;

  // Texts of the cloud question window (filled by the cloud copy).
  std::string CloudMesage;
  std::string LocalMesage;

  void Awake() override;
  // Reports the saves the writer finished since the last frame.
  void Update() override;
  // A save still being written lands before the holder goes (quitting loses no save).
  void OnDestroy() override;

  void LoadZmienne();
  // Serialises the profile here and hands it to the background writer, which writes it
  // atomically; a failure is reported on this thread at a later frame.
  void SaveZmienne();
  void RestujDane();
  void Delete();
  // Waits 0.1 s of game time, then reloads the main scene.
  eng::Sequence ZresetujGre();
  void StartZresetujGre() { StartSequence(ZresetujGre()); }

  // The cloud copy of the profile (sign-in results, upload, the cloud question).
  void SkasujCloudDate();
  void SendDataToCloud();
  void NadpiszLocalDate();
  void SprawdzChmure();
  void authenticationSucceededEvent();
  void loadSnapshotSucceededEvent(const std::vector<uint8_t>& bytes);

  // True while progress cannot be saved: the last save that finished failed, or the file
  // at the profile's path could not be read nor moved aside, so nothing is written over it.
  // The interface reads it to tell the player.
  bool ZapisNiemozliwy() const;
  // Blocks until every save handed to the writer is on the disk, then reports them.
  static void CzekajNaZapisy();

  std::filesystem::path PlayerDataFile() const;
  static void Methods(eng::MethodTable& t);

 private:
  enum class Odczyt { Loaded, Missing, Unreadable, Stuck };
  Odczyt TryLoad(const std::filesystem::path& file, bool moveAsideWhenBad,
                 std::vector<uint8_t>* loadedBytes = nullptr);
  void StartFresh(const std::filesystem::path& backup, bool backupThere);
  static void ReportFinishedSaves();
  void ApplyDeviceLanguage();

  // Set when the profile's path holds something that could not be moved aside: saving
  // over it could replace the only copy of the player's progress.
  bool zapisZablokowany_ = false;
};

// The profile file: the .NET binary serialisation of "DataCr+PlayerData".
namespace player_data_file {
inline constexpr const char* kClassName = "DataCr+PlayerData";
inline constexpr const char* kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
std::vector<uint8_t> Encode(const DataCr::PlayerData& data);
// Null lists come back empty; the caller repairs them. Errors name the problem.
std::optional<DataCr::PlayerData> Decode(const std::vector<uint8_t>& bytes, std::string& error);
}  // namespace player_data_file
