#include "engine/core/Build.h"
#include "providers/backend/Backend.h"
#include "providers/backend/BackendServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>

int main(int argc, char** argv)
{
    using namespace liftora;
    try {
        std::string databaseFile;
        BackendServer::Options options;
        int longestIdle = int(options.longestIdle.count());
        CLI::App app("Serves Liftora's accounts and weekly leaderboard. Start the game with --backend URL to use it. "
                     "On SIGTERM or SIGINT it takes no more connections, closes those that wait, answers every "
                     "request that has come, and exits with 0 within 10 seconds.");
        app.set_version_flag("--version", "liftora-backend " + engine::Version());
        app.add_option("--db", databaseFile, "The SQLite file; made when missing")->type_name("FILE")->required();
        app.add_option("--port", options.port, "0 takes any free one")->check(CLI::Range(0, 65535))->required();
        app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
        auto* certificate = app.add_option("--cert", options.certificateFile, "A PEM certificate, to speak TLS");
        auto* key = app.add_option("--key", options.keyFile, "The certificate's PEM key");
        app.add_option("--idle", longestIdle,
               "Seconds that a connection kept open may wait for its next request; let a proxy in front give up its "
               "kept connections sooner")
            ->check(CLI::Range(1, 3600))
            ->capture_default_str();
        certificate->check(CLI::ExistingFile)->needs(key);
        key->check(CLI::ExistingFile)->needs(certificate);
        CLI11_PARSE(app, argc, argv);
        options.longestIdle = std::chrono::seconds(longestIdle);

        // Blocked before any thread starts, so that they reach only the wait below.
        sigset_t stops;
        sigemptyset(&stops);
        sigaddset(&stops, SIGINT);
        sigaddset(&stops, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &stops, nullptr);

        BackendServer::RaiseOpenFileLimit();
        const engine::SystemClock clock;
        Backend backend(databaseFile, clock);
        BackendServer server(backend, options);
        fmt::print("Listening on {}\n", server.Url());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stops, &received);
        fmt::print("Stopping: answering the requests already taken\n");
        std::fflush(stdout);
        server.Stop();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "liftora-backend: {}\n", error.what());
        return 1;
    }
}
