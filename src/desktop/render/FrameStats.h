#pragma once

namespace engine {

/// What one frame cost, outlines and interface included.
struct FrameStats {
    int triangles = 0;
    int drawCalls = 0;
};

} // namespace engine
