/*
 * Builds the server's ServerOptions from a JSON config file, environment variables and
 * command-line arguments, and works out defaults that depend on the machine or on other options.
 * LoadOptions runs the sources from weakest to strongest, and nearly every value passes through
 * Apply, so a later source simply overwrites an earlier one. Bad input raises
 * std::invalid_argument with a message that names the option or file. Host, Port and
 * DatabaseOrDefault derive their answers from the stored strings at each call, so they reflect
 * whatever the options hold at that moment.
 */
#include "server/src/options.h"

#include "server/src/client_address.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tarvix::server {
namespace {

// The rfind with position 0 is a prefix test. Asking DatabaseOrDefault rather than the raw field
// makes an empty database option count as SQLite.
bool OnSqlite(const ServerOptions& options) { return options.DatabaseOrDefault().rfind("sqlite:", 0) == 0; }

// A variable that is set but empty is passed over like an unset one; otherwise an empty
// XDG_DATA_HOME would put the data at /tarvix-server in the file system's root. With neither
// variable the folder is relative to the working directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tarvix-server";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tarvix-server";
  return "./tarvix-server-data";
}

// The match is exact and case-sensitive: "True" or an empty text throws instead of counting as
// false.
bool ParseBool(const std::string& name, const std::string& text) {
  if (text == "1" || text == "true" || text == "yes" || text == "on") return true;
  if (text == "0" || text == "false" || text == "no" || text == "off") return false;
  throw std::invalid_argument(name + " must be true or false, not \"" + text + "\"");
}

// std::stod stops at the first character it can't use, so the count of characters used is compared
// with the length: "12abc" uses 2 of 5 and is refused. Its own exceptions, for empty or
// out-of-range text, are swallowed so that every failure ends in the one message below that names
// the option.
double ParseNumber(const std::string& name, const std::string& text) {
  try {
    size_t used = 0;
    const double value = std::stod(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw std::invalid_argument(name + " must be a number, not \"" + text + "\"");
}

// One named option from any source; `name` is the long option without dashes.
void Apply(ServerOptions& o, const std::string& name, const std::string& value) {
  // The names here and in kNames must stay in step. A name only in this chain would work from the
  // config file but be unknown to the environment and command line; one only in kNames would pass
  // LoadOptions' check and then throw here.
  if (name == "listen") o.listen = value;
  else if (name == "base-path") o.basePath = value;
  else if (name == "public-url") o.publicUrl = value;
  else if (name == "data-dir") o.dataDir = value;
  else if (name == "database") o.database = value;
  else if (name == "tls-cert") o.tlsCert = value;
  else if (name == "tls-key") o.tlsKey = value;
  else if (name == "plain-http") o.plainHttp = ParseBool(name, value);
  else if (name == "levels") o.levels = value;
  else if (name == "web-root") o.webRoot = value;
  else if (name == "threads") o.threads = static_cast<int>(ParseNumber(name, value));
  else if (name == "write-threads") o.writeThreads = static_cast<int>(ParseNumber(name, value));
  else if (name == "event-threads") o.eventThreads = static_cast<int>(ParseNumber(name, value));
  else if (name == "hash-threads") o.hashThreads = static_cast<int>(ParseNumber(name, value));
  else if (name == "log") o.logRequests = ParseBool(name, value);
  else if (name == "trusted-proxies") o.trustedProxies = value;
  else if (name == "min-version") o.minVersion = ParseNumber(name, value);
  else if (name == "is-eng") o.isEng = ParseBool(name, value);
  else throw std::invalid_argument("unknown option --" + name + " (see --help)");
}

constexpr const char* kNames[] = {"listen", "base-path", "public-url", "data-dir", "database", "tls-cert", "tls-key", "plain-http",
                                  "levels", "web-root", "threads", "write-threads", "event-threads", "hash-threads", "log",
                                  "trusted-proxies", "min-version", "is-eng"};

// For example "base-path" becomes TARVIX_SERVER_BASE_PATH. The cast to unsigned char is needed
// because std::toupper is undefined for negative char values.
std::string EnvName(std::string name) {
  std::string env = "TARVIX_SERVER_";
  for (char c : name) env += c == '-' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return env;
}

// Every scalar is turned back into text so the file shares Apply's parsing: the JSON number 8 and
// the string "8" both arrive as "8", and a JSON true arrives as "true". A key that Apply doesn't
// know stops the load, and that includes "config", so one file can't name another.
void ApplyFile(ServerOptions& o, const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::invalid_argument("cannot read the config file " + path);
  std::stringstream text;
  text << file.rdbuf();
  engine::Json json;
  try {
    json = engine::Json::parse(text.str());
  } catch (const engine::Json::exception& error) {
    throw std::invalid_argument(path + " is not JSON: " + error.what());
  }
  if (!json.is_object()) throw std::invalid_argument(path + " must hold a JSON object");
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    // These three hold structured JSON and are kept as they are; they can't be given through the
    // environment or the command line, since kNames lacks them.
    if (key == "game") o.game = it.value();
    else if (key == "presents") o.presents = it.value();
    else if (key == "redeem-codes") o.redeemCodes = it.value();
    else Apply(o, key, it.value().is_string() ? it.value().get<std::string>() : it.value().dump());
  }
  if (!o.game.is_object() || !o.presents.is_array() || !o.redeemCodes.is_array())
    throw std::invalid_argument(path + ": \"game\" must be an object, \"presents\" and \"redeem-codes\" arrays");
}

}  // namespace

// Splitting at the last colon keeps a bracketed IPv6 address whole: "[::1]:8443" gives "[::1]",
// brackets included.
std::string ServerOptions::Host() const {
  const size_t colon = listen.rfind(':');
  return colon == std::string::npos ? listen : listen.substr(0, colon);
}

// Without a colon the port is 8443, but a colon with nothing after it throws, because ParseNumber
// refuses empty text. Port 0 is within the accepted range.
int ServerOptions::Port() const {
  const size_t colon = listen.rfind(':');
  if (colon == std::string::npos) return 8443;
  const double port = ParseNumber("the listen port", listen.substr(colon + 1));
  if (port < 0 || port > 65535) throw std::invalid_argument("the listen port must lie in 0..65535");
  return static_cast<int>(port);
}

// The default path is put together from dataDir at the time of the call, so it is only meaningful
// once LoadOptions has filled that in.
std::string ServerOptions::DatabaseOrDefault() const {
  return database.empty() ? "sqlite:" + dataDir + "/tarvix.sqlite3" : database;
}

// hardware_concurrency may return 0 when the count can't be determined; the floor of 1 keeps the
// thread counts derived from it above zero.
unsigned Processors() { return std::max(1u, std::thread::hardware_concurrency()); }

// With 8 processors SQLite gets (8 + 1) / 2 = 4 threads and PostgreSQL 8; with 1 processor SQLite
// still gets 2.
int DefaultStoreThreads(const ServerOptions& options) {
  // The store threads only run operations; clients wait on the event loops. SQLite's calls are
  // short and never leave the process, so half the processors keep up with the event loops, and
  // many more only wake one another. On PostgreSQL one per processor served GetInitialData twice
  // as fast as two per processor (PostgreSQL on the same machine, whose backends then outnumber
  // the cores); one on another machine may want more to overlap longer round trips.
  return static_cast<int>(OnSqlite(options) ? std::max(2u, (Processors() + 1) / 2) : Processors());
}

// With 8 processors SQLite gets 32 threads; PostgreSQL gets 4 whatever the machine.
int DefaultWriteThreads(const ServerOptions& options) {
  // A write waits for its commit, which on SQLite it shares with every write then queued: the
  // more threads wait at once, the more writes each sync carries. On PostgreSQL each commits on
  // its own, and finished matches update the same board-count rows: more writers at once only
  // queue on those rows' locks (SendOnlineData with fsync on: 2,140-2,170 a second with 4, 540-630
  // with 30).
  return static_cast<int>(OnSqlite(options) ? 4 * Processors() : 4);
}

// Takes options only: a bare word such as an admin command throws, and so does --help, which is
// not in kNames, so a caller has to deal with those before passing the arguments on.
ServerOptions LoadOptions(const std::vector<std::string>& args) {
  ServerOptions o;
  std::string configFile;
  if (const char* env = std::getenv("TARVIX_SERVER_CONFIG")) configFile = env;
  // The path is looked up ahead of the main pass because the file must be applied before the
  // sources that override it. The last --config wins, also over the environment's; one with no
  // value after it is left for the main loop to refuse.
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--config") configFile = args[i + 1];
  if (!configFile.empty()) ApplyFile(o, configFile);
  // A variable that is set but empty is still applied: it clears a text option set by the file,
  // and makes a boolean or numeric one throw.
  for (const char* name : kNames)
    if (const char* value = std::getenv(EnvName(name).c_str())) Apply(o, name, value);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) throw std::invalid_argument("unexpected argument " + arg + " (see --help)");
    std::string name = arg.substr(2), value;
    const std::string bare = name.substr(0, name.find('='));
    // The name is checked before its value is looked for, so a mistyped last option is reported as
    // unknown and not as lacking a value.
    if (bare != "config" && std::find(std::begin(kNames), std::end(kNames), bare) == std::end(kNames))
      throw std::invalid_argument("unknown option --" + bare + " (see --help)");
    // Only the first '=' splits, so a value may contain more: "--database=host=db dbname=x" yields
    // "host=db dbname=x".
    if (const size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
    } else if (name == "plain-http") {
      // As a plain flag this never takes the next argument, so "--plain-http --log false" reads as
      // two options. Turning it off takes "--plain-http=false".
      value = "true";
    } else if (i + 1 < args.size()) {
      value = args[++i];
    } else {
      throw std::invalid_argument("--" + name + " needs a value");
    }
    // Apply has no "config" and would throw; its value still had to be consumed above, or the file
    // name would be met as an unexpected argument.
    if (name != "config") Apply(o, name, value);
  }
  // Filled in after all the sources, so an empty value from any of them means the default.
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  if (o.levels.empty()) o.levels = std::string(TARVIX_CONTENT_DIR) + "/Levels/online-levels-fa.json";
  if (o.tlsCert.empty() != o.tlsKey.empty()) throw std::invalid_argument("--tls-cert and --tls-key go together");
  TrustedProxies::Parse(o.trustedProxies);  // a bad entry stops the start, not the first request
  // Called only for its exception, so a malformed port stops the load here.
  o.Port();
  return o;
}

// The text is fixed, so a new option or a changed default has to be written here as well,
// including the thread counts that DefaultStoreThreads and DefaultWriteThreads compute.
std::string HelpText() {
  return R"(tarvix-server: the Tarvix game server.

Usage:
  tarvix-server [options]              serve the game
  tarvix-server admin COMMAND [args]   change the game's configuration (see below)
  tarvix-server --help

With no options it serves HTTPS on 127.0.0.1:8443 under /Tarvix, keeps its data in one SQLite
file in the data folder and, on its first run, creates a self-signed certificate for 127.0.0.1
there (tls-cert.pem; give it to the game as its only trusted certificate).

Options (each also an environment variable TARVIX_SERVER_<NAME>, e.g. TARVIX_SERVER_LISTEN,
or a key of the JSON config file; the command line wins, then the environment, then the file):
  --config FILE         JSON config file (env TARVIX_SERVER_CONFIG)
  --listen HOST:PORT    address to listen on; port 0 takes a free port     [127.0.0.1:8443]
  --base-path PATH      path prefix of every operation                     [/Tarvix]
  --public-url URL      scheme://host[:port] the clients reach this server at; the match's
                        reachability probe (CheckUrl, unless set) is its /health [the listen address]
  --data-dir DIR        data folder            [$XDG_DATA_HOME/tarvix-server or ~/.local/share/...]
  --database DB         sqlite:PATH, or a PostgreSQL connection string
                        ("host=... dbname=..." or "postgresql://...")     [sqlite:DATA/tarvix.sqlite3]
  --tls-cert FILE       PEM certificate chain  \  both, or neither for the self-signed pair
  --tls-key FILE        PEM private key        /
  --plain-http          serve plain HTTP (refused unless the address is loopback)
  --levels FILE         online levels, a JSON array of word-connect levels
  --web-root DIR        serve this folder's files (the browser edition, tools/web/build.sh)
                                                 [content/Levels/online-levels-fa.json]
  --threads N           threads that run the operations on the store
                        [SQLite: half the processors, at least 2; PostgreSQL: one per processor]
  --write-threads N     threads that run the operations that mostly write (a finished match, an
                        opponent, a purchase, a respin, a code) and wait for their commit
                        [SQLite: 4 per processor; PostgreSQL: 4]
  --event-threads N     threads that read requests and write answers for every connection
                        [half the processors, 1 to 8]
  --hash-threads N      password hashes at once (sign-up, login, rename), each about 64 MiB;
                        more requests queue                               [one per processor]
  --log true|false      one JSON log line per request on stderr            [true]
  --trusted-proxies LIST  addresses and networks of your own proxies or load balancers, e.g.
                        "10.0.0.0/8,192.0.2.7": from them, the per-address limits count the
                        right-most X-Forwarded-For address that is not one of them; from any
                        other peer the header is ignored                   [none]
  --min-version X       clients below this version are told to update      [0]
  --is-eng true|false   the English edition flag of the initial data       [false]

Config file keys beyond the options above:
  "game":         game settings: {"OnlineConfig": {"NormalFee": 50, "GameTime": 90, ...},
                  "VipPeriodEnd", "MinVersion", "IsEng", "CookiePrize": [normal, pro, vip],
                  "WinCoins": [...], "ReferralCoins", "MatchLevels", "MatchGrace",
                  "FirstMatchGrace", "RecordSlack", "ProbeFailuresPerMatch", "MatchRetentionDays",
                  "ReferralDailyCap",
                  "FreeLoginFailures", "LongestLoginLockout", "SignUpsPerSource",
                  "OpponentRequestsPerSource",
                  "GameWords",
                  "CongratText", "LetterChance"}
  "presents":     [{"Title", "Gift", "ImageUrl", "Description", "ExternalUrl", "ShowCount",
                  "PresentType"}] (added when the store has no presents yet)
  "redeem-codes": [{"Code", "Coins", "ExpiresAt" (Unix seconds, 0 never), "MaxUses" (0 any)}]

Admin commands (use the same --database / --data-dir / --config options):
  admin add-present --title T [--gift N] [--image-url U] [--description D] [--external-url U]
                    [--show-count N] [--type T]
  admin remove-present ID
  admin list-presents
  admin add-code CODE COINS [--expires UNIX_SECONDS] [--max-uses N]
  admin set NAME VALUE     a game setting, e.g. "OnlineConfig.GameTime 120", "MinVersion 1.2",
                           "IsEng true" (VALUE is JSON, or a bare text); reaches every server
                           process within a few seconds
  admin show-config        the game settings in force
  admin list-accounts [--limit N] [--offset N]

Endpoints: POST BASE/api/... (the game's operations), GET /health, GET /metrics.
)";
}

}  // namespace tarvix::server
