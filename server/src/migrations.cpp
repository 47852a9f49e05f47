#include "server/src/migrations.h"

#include <array>
#include <string>

#include "server/src/board_counts.h"

namespace tarvix::server {
namespace {

// {ID} is the dialect's auto-numbered key column.
constexpr std::array<std::string_view, 6> kMigrations = {
    R"(
CREATE TABLE accounts (
  id {ID},
  user_name TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL,
  token_digest TEXT UNIQUE,
  referral_code TEXT NOT NULL UNIQUE,
  client_code TEXT NOT NULL DEFAULT '',
  registered_at BIGINT NOT NULL,
  last_stages TEXT NOT NULL DEFAULT '',
  last_coins INTEGER NOT NULL DEFAULT 0,
  story_episode INTEGER NOT NULL DEFAULT 0,
  cookies INTEGER NOT NULL DEFAULT 0,
  match_count INTEGER NOT NULL DEFAULT 0,
  win_count INTEGER NOT NULL DEFAULT 0,
  vip_win_count INTEGER NOT NULL DEFAULT 0,
  stickers TEXT NOT NULL DEFAULT '',
  characters TEXT NOT NULL DEFAULT '',
  game_word TEXT NOT NULL DEFAULT '',
  invited INTEGER NOT NULL DEFAULT 0,
  failed_logins INTEGER NOT NULL DEFAULT 0,
  locked_until BIGINT NOT NULL DEFAULT 0
);
CREATE INDEX accounts_by_cookies ON accounts (cookies, id);
CREATE INDEX accounts_by_vip_wins ON accounts (vip_win_count, id);
CREATE TABLE referral_devices (
  device_id TEXT PRIMARY KEY,
  account_id BIGINT NOT NULL
);
CREATE TABLE referral_coins (
  id {ID},
  inviter_id BIGINT NOT NULL,
  friend_name TEXT NOT NULL,
  coins INTEGER NOT NULL,
  delivered INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX referral_coins_by_inviter ON referral_coins (inviter_id, delivered);
CREATE TABLE matches (
  match_key TEXT PRIMARY KEY,
  account_id BIGINT NOT NULL,
  match_type INTEGER NOT NULL,
  level_ids TEXT NOT NULL,
  opponent_id BIGINT,
  created_at BIGINT NOT NULL,
  expires_at BIGINT NOT NULL,
  state INTEGER NOT NULL DEFAULT 0,
  outcome INTEGER NOT NULL DEFAULT 0,
  player_score INTEGER NOT NULL DEFAULT 0,
  opponent_score INTEGER NOT NULL DEFAULT 0,
  cookies_won INTEGER NOT NULL DEFAULT 0,
  finished_at BIGINT,
  wheel TEXT NOT NULL DEFAULT '',
  respins INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX matches_by_account ON matches (account_id, finished_at);
CREATE INDEX matches_by_finish ON matches (finished_at);
CREATE TABLE presents (
  id {ID},
  title TEXT NOT NULL,
  gift INTEGER NOT NULL DEFAULT 0,
  image_url TEXT NOT NULL DEFAULT '',
  description TEXT NOT NULL DEFAULT '',
  present_type TEXT NOT NULL DEFAULT '',
  external_url TEXT NOT NULL DEFAULT '',
  show_count INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE redeem_codes (
  code TEXT PRIMARY KEY,
  coins INTEGER NOT NULL,
  expires_at BIGINT NOT NULL DEFAULT 0,
  max_uses INTEGER NOT NULL DEFAULT 0,
  used_count INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE redeem_uses (
  code TEXT NOT NULL,
  account_id BIGINT NOT NULL,
  PRIMARY KEY (code, account_id)
);
CREATE TABLE settings (
  name TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)",
    // What the server needs to replay a match's opponent and to answer a resent record again;
    // login failures from other devices than the owner's, counted apart; who earned an invitation
    // reward and when; the week's online totals kept as matches finish (345600 s is the first
    // Monday 00:00 UTC), so the online board reads an index instead of every match of the week.
    R"(
ALTER TABLE matches ADD COLUMN seed BIGINT NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN fid INTEGER NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN practice INTEGER NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN game_time INTEGER NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN clock_starts BIGINT NOT NULL DEFAULT 0;
ALTER TABLE matches ADD COLUMN record_digest TEXT NOT NULL DEFAULT '';
ALTER TABLE matches ADD COLUMN answer TEXT NOT NULL DEFAULT '';
CREATE INDEX matches_open_by_account ON matches (account_id, state, created_at);
ALTER TABLE accounts ADD COLUMN stranger_failed_logins INTEGER NOT NULL DEFAULT 0;
ALTER TABLE accounts ADD COLUMN stranger_locked_until BIGINT NOT NULL DEFAULT 0;
ALTER TABLE referral_coins ADD COLUMN invitee_id BIGINT;
ALTER TABLE referral_coins ADD COLUMN created_at BIGINT NOT NULL DEFAULT 0;
CREATE INDEX referral_coins_by_day ON referral_coins (inviter_id, created_at);
CREATE INDEX matches_by_creation ON matches (created_at);
CREATE TABLE weekly_cookies (
  week_start BIGINT NOT NULL,
  account_id BIGINT NOT NULL,
  cookies INTEGER NOT NULL,
  PRIMARY KEY (week_start, account_id)
);
CREATE INDEX weekly_cookies_by_score ON weekly_cookies (week_start, cookies, account_id);
INSERT INTO weekly_cookies (week_start, account_id, cookies)
  SELECT finished_at - (finished_at - 345600) % 604800, account_id, SUM(cookies_won) FROM matches
  WHERE state = 1 AND finished_at IS NOT NULL GROUP BY finished_at - (finished_at - 345600) % 604800, account_id;
)",
    // Boards are read best first with ties by age, so their indexes run in that order and a
    // board's top and the window around a player are read from the index without a sort.
    R"(
DROP INDEX accounts_by_cookies;
DROP INDEX accounts_by_vip_wins;
DROP INDEX weekly_cookies_by_score;
CREATE INDEX accounts_by_cookies ON accounts (cookies DESC, id);
CREATE INDEX accounts_by_vip_wins ON accounts (vip_win_count DESC, id);
CREATE INDEX weekly_cookies_by_score ON weekly_cookies (week_start, cookies DESC, account_id);
)",
    // Requests counted per address and window, for the limits on sign-ups and opponent requests.
    R"(
CREATE TABLE source_requests (
  source TEXT NOT NULL,
  kind INTEGER NOT NULL,
  window_start BIGINT NOT NULL,
  requests INTEGER NOT NULL,
  PRIMARY KEY (source, kind, window_start)
);
CREATE INDEX source_requests_by_window ON source_requests (kind, window_start);
)",
    // Players per score of each board, then per band of scores, kept by triggers (written per
    // dialect).
    "{BOARD_COUNTS}",
    "{BOARD_BANDS}",
};

std::string ForDialect(std::string_view script, SqlDialect dialect) {
  std::string text(script);
  const std::string id = dialect == SqlDialect::Sqlite ? "INTEGER PRIMARY KEY" : "BIGSERIAL PRIMARY KEY";
  for (size_t at; (at = text.find("{ID}")) != std::string::npos;) text.replace(at, 4, id);
  if (text == "{BOARD_COUNTS}") return BoardCountsScript(dialect);
  if (text == "{BOARD_BANDS}") return BoardBandsScript(dialect);
  return text;
}

int CurrentVersion(SqlConnection& connection) {
  // The table must exist before the query below, also on a database that has never been migrated.
  connection.ExecuteScript("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  // Each migration adds a row, so the highest one is the current version. On an empty table MAX
  // still returns a row, holding NULL, which reads as version 0.
  const SqlRows rows = connection.Query("SELECT MAX(version) FROM schema_version");
  return rows.empty() || rows[0].IsNull(0) ? 0 : static_cast<int>(rows[0].Int(0));
}

}  // namespace

// The version is the number of scripts, so a new migration goes at the end of the array. A change
// to a script already recorded in a database would not be run there.
int LatestSchemaVersion() { return static_cast<int>(kMigrations.size()); }

void Migrate(SqlConnection& connection) {
  // The script at index n leads from version n to n + 1: an empty database runs index 0 and
  // records 1.
  for (int version = CurrentVersion(connection); version < LatestSchemaVersion(); ++version) {
    // The change and its record are one transaction, so a crash never leaves half a schema.
    std::string script = ForDialect(kMigrations[static_cast<size_t>(version)], connection.Dialect());
    script += "\nINSERT INTO schema_version (version) VALUES (" + std::to_string(version + 1) + ");";
    // SQLite would otherwise commit each statement by itself. Any other dialect gets the script
    // without BEGIN and COMMIT, and relies on ExecuteScript to run it as one unit.
    if (connection.Dialect() == SqlDialect::Sqlite) script = "BEGIN IMMEDIATE;\n" + script + "\nCOMMIT;";
    connection.ExecuteScript(script);
  }
}

}  // namespace tarvix::server
