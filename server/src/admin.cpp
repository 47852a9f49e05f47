/*
 * Runs one operator command against the store and reports the outcome as text and an exit code.
 * RunAdmin opens the database, which also brings its schema up to date, splits the words after the
 * command into positional and named arguments, and hands both to Run. Run compares the command
 * name with its branches in turn and calls the store directly. Exceptions from parsing or from the
 * store end up in RunAdmin, which prints them to stderr and returns 1.
 */
#include "server/src/admin.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "server/src/game_server.h"
#include "server/src/game_settings.h"

namespace tarvix::server {
namespace {

// "--name value" pairs after the positional arguments.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> named;

  std::string Named(const std::string& name, const std::string& fallback = "") const {
    auto found = named.find(name);
    return found == named.end() ? fallback : found->second;
  }
  // An absent name and an empty value both give the fallback. Text that is not a number makes
  // std::stoi throw, which ends the command with exit code 1.
  int NamedInt(const std::string& name, int fallback) const {
    const std::string text = Named(name);
    return text.empty() ? fallback : std::stoi(text);
  }
};

// Starts at 1 because args[0] is the command itself. The words "add-code GIFT 50 --max-uses 3"
// give positional {GIFT, 50} and named {max-uses: 3}; a name given twice keeps its last value.
Arguments Split(const std::vector<std::string>& args) {
  Arguments parsed;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i].rfind("--", 0) == 0) {
      if (i + 1 >= args.size()) throw std::invalid_argument(args[i] + " needs a value");
      parsed.named[args[i].substr(2)] = args[i + 1];
      ++i;
    } else {
      parsed.positional.push_back(args[i]);
    }
  }
  return parsed;
}

void Print(const engine::Json& json) { std::printf("%s\n", json.dump(2).c_str()); }

// Returns 0 when done, 1 when the present to remove is not there and 2 when no branch matches.
// Branches that test the positional count fall through to that last case when the count is wrong.
int Run(Store& store, const ServerOptions& options, const std::string& command, const Arguments& a) {
  if (command == "add-present") {
    ClientPresent present;
    present.Title = a.Named("title");
    if (present.Title.empty()) throw std::invalid_argument("add-present needs --title");
    present.Gift = a.NamedInt("gift", 0);
    present.ImageUrl = a.Named("image-url");
    present.Description = a.Named("description");
    present.ExternalUrl = a.Named("external-url");
    present.PresentType = a.Named("type");
    present.ShowCount = a.NamedInt("show-count", 1);
    std::printf("present %lld added\n", static_cast<long long>(store.AddPresent(present)));
    return 0;
  }
  if (command == "remove-present" && a.positional.size() == 1) {
    // The comma operator drops printf's character count, so the exit code is 0.
    if (store.RemovePresent(std::stoll(a.positional[0]))) return std::printf("present removed\n"), 0;
    std::fprintf(stderr, "no present %s\n", a.positional[0].c_str());
    return 1;
  }
  if (command == "list-presents") {
    Print(store.Presents());
    return 0;
  }
  if (command == "add-code" && a.positional.size() == 2) {
    store.PutRedeemCode(a.positional[0], std::stoi(a.positional[1]), std::stoll(a.Named("expires", "0")), a.NamedInt("max-uses", 0));
    std::printf("code %s set\n", a.positional[0].c_str());
    return 0;
  }
  if (command == "set" && a.positional.size() == 2) {
    // The new value is tried on a copy of the stored settings first; when ApplySettings throws,
    // PutSetting is never reached and the store stays as it was.
    auto settings = store.Settings();
    settings[a.positional[0]] = a.positional[1];
    ApplySettings(options.game, settings);  // refuses a name or value that does not fit
    store.PutSetting(a.positional[0], a.positional[1]);
    std::printf("%s set\n", a.positional[0].c_str());
    return 0;
  }
  if (command == "show-config") {
    Print(ApplySettings(options.game, store.Settings()));
    return 0;
  }
  if (command == "list-accounts") {
    engine::Json list = engine::Json::array();
    for (const Account& account : store.ListAccounts(a.NamedInt("limit", 50), a.NamedInt("offset", 0)))
      list.push_back({{"id", account.id}, {"UserName", account.userName}, {"Cookies", account.cookies},
                      {"LastCoins", account.lastCoins}, {"Matches", account.matchCount}, {"Wins", account.winCount},
                      {"RegisteredAt", account.registeredAt}});
    Print(list);
    return 0;
  }
  std::fprintf(stderr, "unknown or incomplete admin command \"%s\" (see --help)\n", command.c_str());
  return 2;
}

}  // namespace

int RunAdmin(const ServerOptions& options, const std::vector<std::string>& args) {
  if (args.empty()) {
    std::fprintf(stderr, "admin needs a command (see --help)\n");
    return 2;
  }
  try {
    auto pool = OpenDatabase(options.DatabaseOrDefault(), 1);
    Store store(*pool);
    return Run(store, options, args[0], Split(args));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "admin %s: %s\n", args[0].c_str(), error.what());
    return 1;
  }
}

}  // namespace tarvix::server
