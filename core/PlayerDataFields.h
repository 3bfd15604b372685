#pragma once
// The profile record's fields in declaration order, which is the order they are stored
// in the profile file: X(kind, name, count). Kinds: Int, Bool, String, IntList,
// BoolList; count is the list length (0 for single values).
#define PLAYER_DATA_FIELDS(X)           \
  X(Int, LevelWybrany, 0)               \
  X(Int, Zamek, 0)                      \
  X(Int, LevelZdobyty, 0)               \
  X(Int, TotalCoin, 0)                  \
  X(Int, CoinsRecord, 0)                \
  X(Int, DistanceRecord, 0)             \
  X(Int, P_JumpRecord, 0)               \
  X(Int, ScoreRecord, 0)                \
  X(Int, SumaWydKasy, 0)                \
  X(Bool, Intro, 0)                     \
  X(Bool, Outro, 0)                     \
  X(Bool, ByloOutro, 0)                 \
  X(Bool, AudioOff, 0)                  \
  X(Bool, MusicOff, 0)                  \
  X(Bool, Tutorial, 0)                  \
  X(Bool, Tutorial1, 0)                 \
  X(Bool, Tutorial2, 0)                 \
  X(Bool, Tutorial3, 0)                 \
  X(Bool, Tutorial4, 0)                 \
  X(Bool, LikeFacebook, 0)              \
  X(Bool, LikeTwitter, 0)               \
  X(Bool, LikeYouTube, 0)               \
  X(Bool, ReklamaNaPocz, 0)             \
  X(Int, ReviveLiczba, 0)               \
  X(Bool, MamMedal, 0)                  \
  X(Int, EquipWeapon, 0)                \
  X(IntList, DragonNaStale, 50)         \
  X(IntList, OdlokwaneSwiaty, 50)       \
  X(IntList, UgradeArmorDragon, 50)     \
  X(IntList, UgradeGroundDragon, 50)    \
  X(IntList, UgradeNITRODragon, 50)     \
  X(IntList, UgradeWeapon, 50)          \
  X(BoolList, SingleUseItems, 50)       \
  X(IntList, UpgradeItems, 50)          \
  X(BoolList, UzytaBron, 50)            \
  X(IntList, UpgradeEquipItem, 50)      \
  X(BoolList, UpgradeEquipItemBool, 50) \
  X(IntList, MultipleItems, 50)         \
  X(BoolList, EquipItems, 50)           \
  X(BoolList, EquipSmokiNaStale, 50)    \
  X(BoolList, EquipItemsBool, 50)       \
  X(IntList, WeightPowerUpRodz, 50)     \
  X(BoolList, AchivBool, 50)            \
  X(Int, ZebraneMozgi, 0)               \
  X(Int, LiczbaMozgDoZebr, 0)           \
  X(Int, DistanceAchiveded, 0)          \
  X(Int, IleRazyEnd, 0)                 \
  X(Bool, ApplePremium, 0)              \
  X(Int, JakiJezyk, 0)                  \
  X(Bool, PierwszyRazJezyk, 0)          \
  X(Bool, TestPusta, 0)                 \
  X(Int, Kroki, 0)                      \
  X(IntList, Test, 10)                  \
  X(Bool, AskReview, 0)                 \
  X(String, DataCloud, 0)               \
  X(Int, ExtToalCoin, 0)                \
  X(IntList, KeyForMachine, 15)         \
  X(IntList, SumaZdobytychZamkow, 15)   \
  X(Int, WybranySwiat, 0)               \
  X(Int, IleGierZZebrZar, 0)            \
  X(Int, IleRazyReviwe, 0)
