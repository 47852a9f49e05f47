#include "server/src/board_counts.h"

namespace tarvix::server {
namespace {

// Board numbers are LeaderboardType's: Total 0 (accounts.cookies), Online 1 (weekly_cookies),
// Vip 2 (accounts.vip_win_count).
constexpr const char* kTables = R"(
CREATE TABLE board_scores (
  board INTEGER NOT NULL,
  week_start BIGINT NOT NULL,
  score INTEGER NOT NULL,
  players BIGINT NOT NULL,
  PRIMARY KEY (board, week_start, score)
){CLUSTERED};
CREATE TABLE board_blocks (
  board INTEGER NOT NULL,
  week_start BIGINT NOT NULL,
  score INTEGER NOT NULL,
  block BIGINT NOT NULL,
  players BIGINT NOT NULL,
  PRIMARY KEY (board, week_start, score, block)
){CLUSTERED};
INSERT INTO board_scores SELECT 0, 0, cookies, COUNT(*) FROM accounts GROUP BY cookies;
INSERT INTO board_scores SELECT 2, 0, vip_win_count, COUNT(*) FROM accounts GROUP BY vip_win_count;
INSERT INTO board_scores SELECT 1, week_start, cookies, COUNT(*) FROM weekly_cookies GROUP BY week_start, cookies;
INSERT INTO board_blocks SELECT 0, 0, cookies, id / {BLOCK}, COUNT(*) FROM accounts GROUP BY cookies, id / {BLOCK};
INSERT INTO board_blocks SELECT 2, 0, vip_win_count, id / {BLOCK}, COUNT(*) FROM accounts GROUP BY vip_win_count, id / {BLOCK};
INSERT INTO board_blocks SELECT 1, week_start, cookies, account_id / {BLOCK}, COUNT(*) FROM weekly_cookies
  GROUP BY week_start, cookies, account_id / {BLOCK};
)";

struct Entry {
  const char* board;
  const char* week;   // the column, or none on the all-time boards
  const char* score;  // the column, read as OLD.x or NEW.x
  const char* id;
};

// Statements moving one player `delta` (+1 or -1) at `row`'s score, in both tables.
std::string Count(const Entry& e, const std::string& row, int delta) {
  const std::string score = row + "." + e.score, id = row + "." + e.id, week = e.week ? row + "." + e.week : "0";
  const std::string at = std::string(e.board) + ", " + week + ", " + score;
  const std::string sign = delta > 0 ? "+ 1" : "- 1";
  return "INSERT INTO board_scores (board, week_start, score, players) VALUES (" + at + ", " + std::to_string(delta) +
         ") ON CONFLICT (board, week_start, score) DO UPDATE SET players = board_scores.players " + sign + ";\n" +
         "INSERT INTO board_blocks (board, week_start, score, block, players) VALUES (" + at + ", " + id + " / {BLOCK}, " +
         std::to_string(delta) + ") ON CONFLICT (board, week_start, score, block) DO UPDATE SET players = board_blocks.players " +
         sign + ";\n";
}

const Entry kTotal{"0", nullptr, "cookies", "id"};
const Entry kVip{"2", nullptr, "vip_win_count", "id"};
const Entry kWeek{"1", "week_start", "cookies", "account_id"};

std::string SqliteTriggers() {
  std::string s;
  s += "CREATE TRIGGER accounts_counted AFTER INSERT ON accounts BEGIN\n" + Count(kTotal, "NEW", 1) + Count(kVip, "NEW", 1) + "END;\n";
  s += "CREATE TRIGGER accounts_cookies_counted AFTER UPDATE OF cookies ON accounts WHEN OLD.cookies <> NEW.cookies BEGIN\n" +
       Count(kTotal, "OLD", -1) + Count(kTotal, "NEW", 1) + "END;\n";
  s += "CREATE TRIGGER accounts_vip_counted AFTER UPDATE OF vip_win_count ON accounts "
       "WHEN OLD.vip_win_count <> NEW.vip_win_count BEGIN\n" +
       Count(kVip, "OLD", -1) + Count(kVip, "NEW", 1) + "END;\n";
  s += "CREATE TRIGGER weekly_counted AFTER INSERT ON weekly_cookies BEGIN\n" + Count(kWeek, "NEW", 1) + "END;\n";
  s += "CREATE TRIGGER weekly_cookies_counted AFTER UPDATE OF cookies ON weekly_cookies WHEN OLD.cookies <> NEW.cookies BEGIN\n" +
       Count(kWeek, "OLD", -1) + Count(kWeek, "NEW", 1) + "END;\n";
  return s;
}

// PostgreSQL runs a function per trigger; $body$ quotes it, since the statements use no dollars.
std::string PostgresTriggers() {
  const auto function = [](const std::string& name, const std::string& body) {
    return "CREATE FUNCTION " + name + "() RETURNS trigger LANGUAGE plpgsql AS $body$\nBEGIN\n" + body +
           "RETURN NULL;\nEND;\n$body$;\n";
  };
  std::string s;
  s += function("accounts_counted",
                "IF TG_OP = 'INSERT' THEN\n" + Count(kTotal, "NEW", 1) + Count(kVip, "NEW", 1) + "RETURN NULL;\nEND IF;\n" +
                    "IF OLD.cookies <> NEW.cookies THEN\n" + Count(kTotal, "OLD", -1) + Count(kTotal, "NEW", 1) + "END IF;\n" +
                    "IF OLD.vip_win_count <> NEW.vip_win_count THEN\n" + Count(kVip, "OLD", -1) + Count(kVip, "NEW", 1) +
                    "END IF;\n");
  s += function("weekly_counted", "IF TG_OP = 'INSERT' THEN\n" + Count(kWeek, "NEW", 1) + "RETURN NULL;\nEND IF;\n" +
                                      "IF OLD.cookies <> NEW.cookies THEN\n" + Count(kWeek, "OLD", -1) + Count(kWeek, "NEW", 1) +
                                      "END IF;\n");
  s += "CREATE TRIGGER accounts_counted AFTER INSERT OR UPDATE OF cookies, vip_win_count ON accounts "
       "FOR EACH ROW EXECUTE FUNCTION accounts_counted();\n";
  s += "CREATE TRIGGER weekly_counted AFTER INSERT OR UPDATE OF cookies ON weekly_cookies "
       "FOR EACH ROW EXECUTE FUNCTION weekly_counted();\n";
  return s;
}

}  // namespace

std::string BoardCountsScript(SqlDialect dialect) {
  std::string script = kTables + (dialect == SqlDialect::Sqlite ? SqliteTriggers() : PostgresTriggers());
  const std::string block = std::to_string(kBoardBlock);
  for (size_t at; (at = script.find("{BLOCK}")) != std::string::npos;) script.replace(at, 7, block);
  // A rank sums `players` along the key: SQLite keeps the rows in key order, PostgreSQL reads
  // them from an index that carries the count.
  const bool sqlite = dialect == SqlDialect::Sqlite;
  for (size_t at; (at = script.find("{CLUSTERED}")) != std::string::npos;) script.replace(at, 11, sqlite ? " WITHOUT ROWID" : "");
  if (!sqlite)
    script += "CREATE INDEX board_scores_counted ON board_scores (board, week_start, score) INCLUDE (players);\n"
              "CREATE INDEX board_blocks_counted ON board_blocks (board, week_start, score, block) INCLUDE (players);\n";
  return script;
}

}  // namespace tarvix::server
