// The server's message codes. They travel as member names, never as numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvix {

enum class MessageType {
  InvalidToken,
  Successful,
  UnSuccessful,
  DuplicateUserName,
  UserNotFound,
  InvalidReferralCode,
  InsufficientCoins,
  InvalidTime,
  InvalidData,
  UpdateAvailable,
  ForceUpdate,
  DuplicateDeviceId,
  NewClientCode,
  InvalidCode,
  ExpiredCode,
  DuplicateCode,
  ExceedCount,
};

std::string_view MessageName(MessageType type);                        // "UserNotFound"
std::optional<MessageType> ParseMessageType(std::string_view name);   // exact member name only
bool IsMessage(std::string_view message, MessageType type);           // message == member name

}  // namespace tarvix
