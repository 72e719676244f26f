/*
 * Loads the text assets that carry the configured label, parses each into a table and joins the
 * tables into one database. The tables are parsed one after another, with a progress report after
 * each. A table that fails ends the whole build, so the caller gets either a complete database or
 * an exception.
 */
#include "framework/db/storage/json_ctx_builder.h"

#include "framework/core/json/json_serializer.h"
#include "framework/db/storage/db_storage_config.h"
#include "framework/db/storage/json_db_collection.h"

namespace Quorvel {
namespace {

/// Finding the tables, and linking them.
constexpr size_t StepsBesideTables = 2;

// A null sink gives a completed task, so callers can await in both cases. `steps` is never 0: it
// is 1 before the tables are counted and at least 2 after.
Task<> Report(IProgressAsync<float>* progress, size_t done, size_t steps) {
    return progress ? progress->ReportAsync(static_cast<float>(done) / static_cast<float>(steps), {})
                    : Tasks::Completed();
}

// The failure passes on as it is, and does not say which file it is about.
std::shared_ptr<const IDbCollection> LoadOrNameFile(const TextAsset& storage) {
    try {
        return JsonCtxBuilder::LoadCollection(storage);
    } catch (const std::exception& error) {
        Log::Error("[Data] Cannot load table '{}': {}", storage.name, error.what());
        throw;
    }
}

}  // namespace

Task<std::shared_ptr<const IDbContext>> JsonCtxBuilder::BuildAsync(IProgressAsync<float>* progress) {
    size_t done = 0;
    co_await Report(progress, done++, 1);
    const auto assets = co_await _assetProvider.LoadByLabelAsync<TextAsset>(DbStorageConfig::GroupLabel());

    std::vector<std::string_view> names;
    names.reserve(assets.size());
    for (const auto& asset : assets) names.push_back(asset->name);
    Log::Info("[Data] Found {} tables: {}", assets.size(), fmt::join(names, ","));
    // With 3 tables there are 5 steps: 1/5 once they are found, 2/5 to 4/5 after each table, and
    // 5/5 when the database is made.
    const size_t steps = assets.size() + StepsBesideTables;
    co_await Report(progress, done++, steps);

    DbCollections tables;
    for (const auto& asset : assets) {
        tables.push_back(LoadOrNameFile(*asset));
        co_await Report(progress, done++, steps);
    }

    const auto context = std::make_shared<DbContext>(std::move(tables));
    co_await Report(progress, done, steps);
    co_return context;
}

std::shared_ptr<const IDbCollection> JsonCtxBuilder::LoadCollection(const TextAsset& storage) {
    const auto document = JsonSerializer::Deserialize<JsonDbCollection>(storage.text, JsonDbConfig::Settings());
    if (!document) throw ArgumentError(fmt::format("Collection {} loading error", storage.name));
    return document->ToCollection();
}

}  // namespace Quorvel
