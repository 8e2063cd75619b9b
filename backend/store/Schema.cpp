/*
 * Holds the database schema as data: SQL scripts in the order they are applied, and the table
 * names in the order they can be dropped. Store::Migrate walks the scripts and records each one's
 * position, counted from 1, as a version, while Store::DropEverything walks the names. The two
 * lists have to be kept in step by hand, because nothing derives one from the other. Both are
 * built on first use and then shared by reference, and the SQL keeps to types and clauses that
 * SQLite and PostgreSQL both accept.
 */
#include "backend/store/Schema.h"

namespace backend {

// The position in the vector is the version: element 0 is version 1, and the vector's size is the
// latest version. Inserting or reordering elements would shift those numbers, and databases that
// already recorded them would skip or repeat scripts.
const std::vector<std::string>& SchemaMigrations() {
  // Within a script a table comes after those it references, since PostgreSQL refuses a reference
  // to a missing table. No reference has an ON DELETE clause, so a player with dependent rows
  // cannot be deleted before them. Keys also carry rules: receipts accept an order_id once,
  // inventory_instances makes an item instance unique across all players, and statistics include
  // the version in their key, so values of several versions can stand side by side. Columns that
  // may pass 32 bits need BIGINT, because INTEGER is 32 bits wide on PostgreSQL.
  static const std::vector<std::string> sMigrations = {
      // 1: accounts, identities, sessions, player data, statistics, title data, catalogue, inventory,
      // receipts, events, pushes, shared groups, the social network's side and the backend settings.
      R"SQL(
CREATE TABLE players (
  player_id TEXT PRIMARY KEY,
  created TEXT NOT NULL,
  display_name TEXT,
  avatar_url TEXT,
  banned INTEGER NOT NULL DEFAULT 0,
  next_instance BIGINT NOT NULL DEFAULT 1,
  data_version BIGINT NOT NULL DEFAULT 0
);
CREATE TABLE identities (
  kind TEXT NOT NULL,
  key_hash TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES players (player_id),
  platform_user_id TEXT,
  PRIMARY KEY (kind, key_hash)
);
CREATE INDEX identities_by_player ON identities (player_id, kind);
CREATE TABLE credentials (
  player_id TEXT PRIMARY KEY REFERENCES players (player_id),
  username TEXT UNIQUE,
  email TEXT UNIQUE,
  salt TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  iterations INTEGER NOT NULL
);
CREATE TABLE sessions (
  ticket_hash TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players (player_id),
  title_id TEXT NOT NULL,
  created TEXT NOT NULL
);
CREATE INDEX sessions_by_player ON sessions (player_id);
CREATE TABLE player_tags (
  player_id TEXT NOT NULL REFERENCES players (player_id),
  tag TEXT NOT NULL,
  PRIMARY KEY (player_id, tag)
);
CREATE TABLE user_data (
  player_id TEXT NOT NULL REFERENCES players (player_id),
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  permission TEXT NOT NULL,
  last_updated TEXT NOT NULL,
  PRIMARY KEY (player_id, data_key)
);
CREATE TABLE statistic_definitions (
  name TEXT PRIMARY KEY,
  version BIGINT NOT NULL,
  reset_interval TEXT NOT NULL,
  next_reset TEXT
);
CREATE TABLE statistics (
  player_id TEXT NOT NULL REFERENCES players (player_id),
  name TEXT NOT NULL,
  version BIGINT NOT NULL,
  value BIGINT NOT NULL,
  updated TEXT NOT NULL,
  PRIMARY KEY (player_id, name, version)
);
CREATE INDEX statistics_by_board ON statistics (name, version, value);
CREATE TABLE title_data (
  data_key TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
CREATE TABLE catalog_items (
  catalog_version TEXT NOT NULL,
  item_id TEXT NOT NULL,
  ordinal BIGINT NOT NULL,
  display_name TEXT NOT NULL,
  item_class TEXT NOT NULL,
  currency TEXT NOT NULL,
  price_hundredths BIGINT NOT NULL,
  uses BIGINT NOT NULL,
  PRIMARY KEY (catalog_version, item_id)
);
CREATE TABLE inventory (
  player_id TEXT NOT NULL REFERENCES players (player_id),
  item_instance_id TEXT NOT NULL,
  ordinal BIGINT NOT NULL,
  item_id TEXT NOT NULL,
  remaining_uses BIGINT NOT NULL,
  purchase_date TEXT NOT NULL,
  PRIMARY KEY (player_id, item_instance_id)
);
CREATE UNIQUE INDEX inventory_instances ON inventory (item_instance_id);
CREATE TABLE receipts (
  order_id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players (player_id),
  product_id TEXT NOT NULL,
  item_instance_id TEXT NOT NULL,
  granted TEXT NOT NULL
);
CREATE TABLE player_events (
  event_id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players (player_id),
  event_name TEXT NOT NULL,
  body TEXT NOT NULL,
  recorded TEXT NOT NULL
);
CREATE INDEX player_events_by_player ON player_events (player_id, recorded);
CREATE TABLE push_registrations (
  player_id TEXT PRIMARY KEY REFERENCES players (player_id),
  device_token TEXT NOT NULL,
  registered TEXT NOT NULL
);
CREATE TABLE pushes (
  push_id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players (player_id),
  sender_id TEXT NOT NULL,
  subject TEXT NOT NULL,
  message TEXT NOT NULL,
  sent TEXT NOT NULL
);
CREATE INDEX pushes_by_player ON pushes (player_id, sent);
CREATE TABLE shared_groups (
  group_id TEXT PRIMARY KEY,
  created TEXT NOT NULL
);
CREATE TABLE shared_group_members (
  group_id TEXT NOT NULL REFERENCES shared_groups (group_id),
  player_id TEXT NOT NULL REFERENCES players (player_id),
  PRIMARY KEY (group_id, player_id)
);
CREATE INDEX shared_group_members_by_player ON shared_group_members (player_id);
CREATE TABLE shared_group_data (
  group_id TEXT NOT NULL REFERENCES shared_groups (group_id),
  data_key TEXT NOT NULL,
  value TEXT NOT NULL,
  last_updated TEXT NOT NULL,
  PRIMARY KEY (group_id, data_key)
);
CREATE TABLE social_accounts (
  social_id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  salt TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  iterations INTEGER NOT NULL
);
CREATE TABLE social_tokens (
  token_hash TEXT PRIMARY KEY,
  social_id TEXT NOT NULL REFERENCES social_accounts (social_id),
  created TEXT NOT NULL
);
CREATE TABLE social_friends (
  social_id TEXT NOT NULL REFERENCES social_accounts (social_id),
  friend_id TEXT NOT NULL REFERENCES social_accounts (social_id),
  PRIMARY KEY (social_id, friend_id)
);
CREATE TABLE social_requests (
  request_id TEXT PRIMARY KEY,
  from_id TEXT NOT NULL REFERENCES social_accounts (social_id),
  to_id TEXT NOT NULL REFERENCES social_accounts (social_id),
  message TEXT NOT NULL,
  data TEXT NOT NULL,
  title TEXT NOT NULL,
  created TEXT NOT NULL
);
CREATE INDEX social_requests_by_recipient ON social_requests (to_id, created);
CREATE TABLE settings (
  setting_key TEXT PRIMARY KEY,
  value TEXT NOT NULL
)
)SQL",
  };
  // The static vector is initialised once, even with several threads calling, and lives until the
  // program ends, so callers may keep the reference.
  return sMigrations;
}

// A table added by a new migration needs its name here too, placed before every table it
// references; otherwise DropEverything leaves it behind.
const std::vector<std::string_view>& SchemaTables() {
  // This is the exact reverse of the creation order. With foreign keys on, SQLite deletes a
  // table's rows as part of dropping it, so dropping players while sessions still point to it
  // would fail. The views refer to string literals, which outlive the vector. schema_migrations is
  // absent because Store creates and drops it itself.
  static const std::vector<std::string_view> sTables = {
      "settings", "social_requests", "social_friends", "social_tokens", "social_accounts", "shared_group_data",
      "shared_group_members", "shared_groups", "pushes", "push_registrations", "player_events", "receipts",
      "inventory", "catalog_items", "title_data", "statistics", "statistic_definitions", "user_data",
      "player_tags", "sessions", "credentials", "identities", "players"};
  return sTables;
}

}  // namespace backend
