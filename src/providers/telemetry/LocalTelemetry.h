#pragma once

#include "engine/storage/Json.h"

namespace engine {
class Application;
struct AnalyticsEvent;
} // namespace engine

namespace liftora {

struct ProviderOptions;

/// Provides analytics, attribution, crash reports and messaging that never leave the machine. What they are told goes
/// to "analytics.jsonl", "properties.jsonl", "attribution.jsonl" and "crashes.jsonl" in the data folder.
void InstallLocalTelemetry(engine::Application& application, const ProviderOptions& options);

/// {"name": ..., "params": {...}}
engine::Json ToJson(const engine::AnalyticsEvent& event);

} // namespace liftora
