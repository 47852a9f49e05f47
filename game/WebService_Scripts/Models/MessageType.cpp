/*
 * Converts message codes to and from their wire names through one table indexed by enum value.
 */
#include "WebService_Scripts/Models/MessageType.h"

#include <array>

namespace tarvix {

namespace {

// The order must match the declaration of MessageType, since a name's position is its code.
constexpr std::array<std::string_view, 17> kNames = {
    "InvalidToken",  "Successful",       "UnSuccessful",   "DuplicateUserName", "UserNotFound",
    "InvalidReferralCode", "InsufficientCoins", "InvalidTime", "InvalidData", "UpdateAvailable",
    "ForceUpdate",   "DuplicateDeviceId", "NewClientCode", "InvalidCode",       "ExpiredCode",
    "DuplicateCode", "ExceedCount",
};

}  // namespace

// Throws std::out_of_range for a value beyond the table.
std::string_view MessageName(MessageType type) { return kNames.at(static_cast<size_t>(type)); }

std::optional<MessageType> ParseMessageType(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<MessageType>(i);
  // A name in different case also ends here.
  return std::nullopt;
}

bool IsMessage(std::string_view message, MessageType type) { return message == MessageName(type); }

}  // namespace tarvix
