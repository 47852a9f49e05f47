/*
 * Builds the SQL scripts that create, fill and maintain counts of players per score, per score and
 * id block, and per score band. Small generators write the counting statements once from an Entry
 * and a row name, and SqliteTriggers or PostgresTriggers wraps them for its dialect. Everything
 * stays text with placeholders until ForDialect fills them in at the end, so new SQL may use
 * {BLOCK}, {CLUSTERED} and {BAND:x} freely. Nothing here runs a statement. The bands are summed
 * from board_scores, so the scores have to be counted before them.
 */
#include "server/src/board_counts.h"

namespace tarvix::server {
namespace {

// Board numbers are LeaderboardType's: Total 0 (accounts.cookies), Online 1 (weekly_cookies),
// Vip 2 (accounts.vip_win_count).
constexpr const char* kCountTables = R"(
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
)";

// The counts of players per score and per score and block, from the rows they count.
constexpr const char* kScoreCounts = R"(
INSERT INTO board_scores SELECT 0, 0, cookies, COUNT(*) FROM accounts GROUP BY cookies;
INSERT INTO board_scores SELECT 2, 0, vip_win_count, COUNT(*) FROM accounts GROUP BY vip_win_count;
INSERT INTO board_scores SELECT 1, week_start, cookies, COUNT(*) FROM weekly_cookies GROUP BY week_start, cookies;
INSERT INTO board_blocks SELECT 0, 0, cookies, id / {BLOCK}, COUNT(*) FROM accounts GROUP BY cookies, id / {BLOCK};
INSERT INTO board_blocks SELECT 2, 0, vip_win_count, id / {BLOCK}, COUNT(*) FROM accounts GROUP BY vip_win_count, id / {BLOCK};
INSERT INTO board_blocks SELECT 1, week_start, cookies, account_id / {BLOCK}, COUNT(*) FROM weekly_cookies
  GROUP BY week_start, cookies, account_id / {BLOCK};
)";

// {BAND:x} is the band of score x, rounded down for negative scores too.
constexpr const char* kBandTable = R"(
CREATE TABLE board_bands (
  board INTEGER NOT NULL,
  week_start BIGINT NOT NULL,
  band INTEGER NOT NULL,
  players BIGINT NOT NULL,
  PRIMARY KEY (board, week_start, band)
){CLUSTERED};
)";

// Sums the score counts rather than reading the players again, so board_scores must be complete
// when this runs.
constexpr const char* kBandCounts = R"(
INSERT INTO board_bands SELECT board, week_start, {BAND:score}, SUM(players) FROM board_scores
  GROUP BY board, week_start, {BAND:score};
)";

// Describes one board to the statement generators: its number and the columns of the source table
// that hold its key. The strings are pasted into SQL unquoted, so they must be plain literals or
// column names.
struct Entry {
  const char* board;
  const char* week;   // the column, or none on the all-time boards
  const char* score;  // the column, read as OLD.x or NEW.x
  const char* id;
};

// Statements moving one player `delta` (+1 or -1) at `row`'s score of a board.
using CountFn = std::string (*)(const Entry& e, const std::string& row, int delta);

// For the total board and +1 this gives INSERT ... VALUES (0, 0, NEW.cookies, 1) ON CONFLICT ...
// SET players = board_scores.players + 1. The table name before `players` is needed because
// PostgreSQL finds the bare column ambiguous there. A count that drops to 0 keeps its row.
std::string Upsert(const std::string& table, const std::string& key, const std::string& values, int delta) {
  return "INSERT INTO " + table + " (" + key + ", players) VALUES (" + values + ", " + std::to_string(delta) +
         ") ON CONFLICT (" + key + ") DO UPDATE SET players = " + table + ".players " + (delta > 0 ? "+ 1" : "- 1") + ";\n";
}

// The leading key values that the three count tables share: "0, 0" for the total board, "1,
// NEW.week_start" for the weekly one. The all-time boards use week 0, as their first counts do.
std::string At(const Entry& e, const std::string& row) {
  return std::string(e.board) + ", " + (e.week ? row + "." + e.week : "0");
}

std::string CountScoreAndBlock(const Entry& e, const std::string& row, int delta) {
  const std::string score = row + "." + e.score;
  return Upsert("board_scores", "board, week_start, score", At(e, row) + ", " + score, delta) +
         Upsert("board_blocks", "board, week_start, score, block",
                At(e, row) + ", " + score + ", " + row + "." + e.id + " / {BLOCK}", delta);
}

// Nests the row's column in the placeholder, such as {BAND:OLD.cookies}, which ForDialect later
// expands to arithmetic on that column.
std::string CountBand(const Entry& e, const std::string& row, int delta) {
  return Upsert("board_bands", "board, week_start, band", At(e, row) + ", {BAND:" + row + "." + e.score + "}", delta);
}

const Entry kTotal{"0", nullptr, "cookies", "id"};
const Entry kVip{"2", nullptr, "vip_win_count", "id"};
// A weekly row belongs to a player through account_id, so ties fall into the same id blocks as on
// the other boards.
const Entry kWeek{"1", "week_start", "cookies", "account_id"};

// Triggers named `<table>_<suffix>` that run `count` as rows come and scores change.
std::string SqliteTriggers(const std::string& suffix, CountFn count) {
  // The suffix keeps trigger names apart, so the "counted" and "banded" sets can stand side by
  // side on the same tables. They fire on inserts and score updates, not on deletes.
  std::string s;
  s += "CREATE TRIGGER accounts_" + suffix + " AFTER INSERT ON accounts BEGIN\n" + count(kTotal, "NEW", 1) +
       count(kVip, "NEW", 1) + "END;\n";
  // UPDATE OF fires when the column is merely assigned, so WHEN skips writes that leave the score
  // as it was. A real change takes the player off the old score and adds them at the new one; from
  // 70 to 90 both steps hit band 1 and cancel out.
  s += "CREATE TRIGGER accounts_cookies_" + suffix +
       " AFTER UPDATE OF cookies ON accounts WHEN OLD.cookies <> NEW.cookies BEGIN\n" + count(kTotal, "OLD", -1) +
       count(kTotal, "NEW", 1) + "END;\n";
  s += "CREATE TRIGGER accounts_vip_" + suffix +
       " AFTER UPDATE OF vip_win_count ON accounts WHEN OLD.vip_win_count <> NEW.vip_win_count BEGIN\n" +
       count(kVip, "OLD", -1) + count(kVip, "NEW", 1) + "END;\n";
  s += "CREATE TRIGGER weekly_" + suffix + " AFTER INSERT ON weekly_cookies BEGIN\n" + count(kWeek, "NEW", 1) + "END;\n";
  s += "CREATE TRIGGER weekly_cookies_" + suffix +
       " AFTER UPDATE OF cookies ON weekly_cookies WHEN OLD.cookies <> NEW.cookies BEGIN\n" + count(kWeek, "OLD", -1) +
       count(kWeek, "NEW", 1) + "END;\n";
  return s;
}

// PostgreSQL runs a function per trigger; $body$ quotes it, since the statements use no dollars.
std::string PostgresTriggers(const std::string& suffix, CountFn count) {
  const auto function = [](const std::string& name, const std::string& body) {
    // PostgreSQL ignores the return value of an AFTER row trigger, so NULL is enough.
    return "CREATE FUNCTION " + name + "() RETURNS trigger LANGUAGE plpgsql AS $body$\nBEGIN\n" + body +
           "RETURN NULL;\nEND;\n$body$;\n";
  };
  const std::string accounts = "accounts_" + suffix, weekly = "weekly_" + suffix;
  std::string s;
  // One function serves both all-time boards. The insert branch returns early because an insert
  // has no OLD row to compare with; on an update each score is checked on its own, so a change of
  // cookies leaves the vip counts alone.
  s += function(accounts, "IF TG_OP = 'INSERT' THEN\n" + count(kTotal, "NEW", 1) + count(kVip, "NEW", 1) +
                              "RETURN NULL;\nEND IF;\n" + "IF OLD.cookies <> NEW.cookies THEN\n" + count(kTotal, "OLD", -1) +
                              count(kTotal, "NEW", 1) + "END IF;\n" + "IF OLD.vip_win_count <> NEW.vip_win_count THEN\n" +
                              count(kVip, "OLD", -1) + count(kVip, "NEW", 1) + "END IF;\n");
  s += function(weekly, "IF TG_OP = 'INSERT' THEN\n" + count(kWeek, "NEW", 1) + "RETURN NULL;\nEND IF;\n" +
                            "IF OLD.cookies <> NEW.cookies THEN\n" + count(kWeek, "OLD", -1) + count(kWeek, "NEW", 1) +
                            "END IF;\n");
  // The triggers name the functions, so these statements must follow the CREATE FUNCTION ones.
  s += "CREATE TRIGGER " + accounts + " AFTER INSERT OR UPDATE OF cookies, vip_win_count ON accounts " +
       "FOR EACH ROW EXECUTE FUNCTION " + accounts + "();\n";
  s += "CREATE TRIGGER " + weekly + " AFTER INSERT OR UPDATE OF cookies ON weekly_cookies " +
       "FOR EACH ROW EXECUTE FUNCTION " + weekly + "();\n";
  return s;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // Continues behind the inserted text, so a replacement that contains `from` can't loop forever.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
}

// Fills the placeholders. A rank sums `players` along a key: SQLite keeps those rows in key
// order, PostgreSQL reads them from an index that carries the count.
std::string ForDialect(std::string script, SqlDialect dialect) {
  ReplaceAll(script, "{BLOCK}", std::to_string(kBoardBlock));
  ReplaceAll(script, "{CLUSTERED}", dialect == SqlDialect::Sqlite ? " WITHOUT ROWID" : "");
  const std::string band = std::to_string(kBoardBand);
  // Searching from the start again still ends, since the expansion holds no "{BAND:" of its own.
  for (size_t at; (at = script.find("{BAND:")) != std::string::npos;) {
    // The first closing brace ends the placeholder, so x itself can't contain one.
    const size_t end = script.find('}', at);
    const std::string x = script.substr(at + 6, end - at - 6);
    // SQL integer division truncates toward zero, so the remainder is first made non-negative and
    // subtracted. With bands of 64, -1 has remainder 63 and gives -64 / 64 = -1, while 70 has
    // remainder 6 and gives band 1.
    script.replace(at, end + 1 - at, "((" + x + " - ((" + x + " % " + band + ") + " + band + ") % " + band + ") / " + band + ")");
  }
  return script;
}

}  // namespace

// The same formula as the {BAND:x} expansion. Change both together, or ranks will look in bands
// the triggers never counted; plain division would put -1 in band 0.
int64_t BoardBand(int64_t score) { return (score - ((score % kBoardBand) + kBoardBand) % kBoardBand) / kBoardBand; }

// Run once on a database that has accounts and weekly_cookies but no count tables: existing rows
// are counted first, then the triggers follow later changes.
std::string BoardCountsScript(SqlDialect dialect) {
  const bool sqlite = dialect == SqlDialect::Sqlite;
  std::string script = std::string(kCountTables) + kScoreCounts +
                       (sqlite ? SqliteTriggers("counted", CountScoreAndBlock) : PostgresTriggers("counted", CountScoreAndBlock));
  if (!sqlite)
    script += "CREATE INDEX board_scores_counted ON board_scores (board, week_start, score) INCLUDE (players);\n"
              "CREATE INDEX board_blocks_counted ON board_blocks (board, week_start, score, block) INCLUDE (players);\n";
  return ForDialect(script, dialect);
}

// Needs the tables of BoardCountsScript in place and filled, because its first counts come from
// board_scores.
std::string BoardBandsScript(SqlDialect dialect) {
  const bool sqlite = dialect == SqlDialect::Sqlite;
  std::string script =
      std::string(kBandTable) + kBandCounts + (sqlite ? SqliteTriggers("banded", CountBand) : PostgresTriggers("banded", CountBand));
  if (!sqlite) script += "CREATE INDEX board_bands_counted ON board_bands (board, week_start, band) INCLUDE (players);\n";
  return ForDialect(script, dialect);
}

// Empties the tables first, as the plain INSERTs would otherwise hit existing keys. The script
// opens no transaction itself, so whether readers can see the empty tables depends on how it is
// run.
std::string BoardRecountScript(SqlDialect dialect) {
  return ForDialect(std::string("DELETE FROM board_scores;\nDELETE FROM board_blocks;\nDELETE FROM board_bands;\n") +
                        kScoreCounts + kBandCounts,
                    dialect);
}

}  // namespace tarvix::server
