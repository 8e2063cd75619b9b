#pragma once
// The backend's one SQL schema, as versioned migrations that both stores run in order (each once;
// the table schema_migrations says how far a database is). A new version appends a migration; an
// applied one is never edited. Every table whose rows belong to a player has player_id in its key.
#include <string>
#include <string_view>
#include <vector>

namespace backend {
const std::vector<std::string>& SchemaMigrations();
// Every table the migrations make, children first (for dropping).
const std::vector<std::string_view>& SchemaTables();
}  // namespace backend
