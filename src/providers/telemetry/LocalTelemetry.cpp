/*
 * Stands in for the online telemetry services with files in the data folder. InstallLocalTelemetry
 * registers one object for each interface, and all but the messaging one write through a
 * JsonLinesFile of their own. With an empty folder nothing is written, but callbacks and the
 * analytics listener still run.
 */
#include "providers/telemetry/LocalTelemetry.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/Attribution.h"
#include "engine/device/CrashReporter.h"
#include "engine/device/Executor.h"
#include "engine/device/PushMessaging.h"
#include "providers/Providers.h"
#include "providers/telemetry/JsonLinesFile.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace liftora {
namespace {

using namespace engine;

class LocalAnalytics final : public Analytics {
public:
    // Being offline changes only the availability that is reported; events are written all the
    // same.
    LocalAnalytics(const std::string& folder, const ProviderOptions& options)
        : events(folder, "analytics.jsonl")
        , properties(folder, "properties.jsonl")
        , listener(options.onAnalyticsEvent)
        , availability{!options.offline, options.offline ? "offline" : "available"}
    {
    }

    void CheckDependencies(std::function<void(const Availability&)> done) override
    {
        Service<Executor>().RunOnWorker([this, done = std::move(done)] { done(availability); });
    }

    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }

    void LogEvent(const AnalyticsEvent& event) override
    {
        // While collection is off, an event reaches neither the file nor the listener.
        if (!collecting)
            return;
        events.Append(ToJson(event));
        // Called on the thread that logged the event, after the line has been appended.
        if (listener)
            listener(event);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override
    {
        if (collecting)
            properties.Append({{"name", name}, {"value", value}});
    }

private:
    JsonLinesFile events;
    JsonLinesFile properties;
    const std::function<void(const AnalyticsEvent&)> listener;
    const Availability availability;
    // Off until SetCollectionEnabled is called, so earlier events are dropped, not kept for later.
    // Atomic, so that it can be switched while another thread logs.
    std::atomic<bool> collecting = false;
};

class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(const std::string& folder)
        : reports(folder, "attribution.jsonl")
    {
    }

    // Not subject to the switch for analytics: each report is appended.
    void ReportAdRevenue(const AdRevenue& report) override
    {
        reports.Append({{"source", report.source}, {"revenue", report.revenue}, {"currency", report.currency},
            {"network", report.network}, {"adUnit", report.adUnit}, {"placement", report.placement}});
    }

private:
    JsonLinesFile reports;
};

class LocalCrashReporter final : public CrashReporter {
public:
    explicit LocalCrashReporter(const std::string& folder)
        : reports(std::make_shared<JsonLinesFile>(folder, "crashes.jsonl"))
    {
    }

    // Takes the listener out again, so faults logged later no longer go to this reporter's file.
    ~LocalCrashReporter() override { Log::SetFaultListener({}); }

    void ReportFaultsAsNonFatal() override
    {
        // Holds a share of the file and not `this`, so the listener stays usable even if it
        // outlives the reporter.
        Log::SetFaultListener([reports = reports](std::string_view message) {
            reports->Append({{"message", message}, {"fatal", false}});
        });
    }

private:
    std::shared_ptr<JsonLinesFile> reports;
};

/// Registers the installation with nobody, so no message ever arrives.
class LocalMessaging final : public PushMessaging {
public:
    void Subscribe(Listener listener) override
    {
        // The token is a fixed word, handed over on the worker once for each subscription.
        Service<Executor>().RunOnWorker([listener = std::move(listener)] { listener.onToken("local"); });
    }
};

} // namespace

Json ToJson(const AnalyticsEvent& event)
{
    // Starts as an object so that an event without parameters gives {} and not null. Values keep
    // their type, and of two parameters with the same name the later one wins: level 1 and then
    // level 3 give {"level": 3}.
    Json parameters = Json::object();
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    return {{"name", event.name}, {"params", std::move(parameters)}};
}

void InstallLocalTelemetry(Application& application, const ProviderOptions& options)
{
    const std::string& folder = application.DataFolder();
    application.Provide<Analytics>(std::make_shared<LocalAnalytics>(folder, options));
    application.Provide<Attribution>(std::make_shared<LocalAttribution>(folder));
    application.Provide<CrashReporter>(std::make_shared<LocalCrashReporter>(folder));
    application.Provide<PushMessaging>(std::make_shared<LocalMessaging>());
}

} // namespace liftora
