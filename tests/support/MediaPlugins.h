#pragma once

#include "support/GuiApplication.h"

#include <QMediaPlayer>
#include <cstdlib>
#include <filesystem>

namespace quon::test {

// GStreamer keeps the list of its plugins in one file, and a missing list is made at
// its first use by scanning every plugin: on a fresh, busy machine that takes longer
// than a test waits for a clip to load. Test programs that play media keep one list
// beside them (the home folder may be a private one, new on every run) and make it,
// if it is missing, before the first test. Call before anything starts GStreamer.
inline void prepareMediaPlugins()
{
    if (!std::getenv("GST_REGISTRY_1_0"))
        ::setenv("GST_REGISTRY_1_0",
            (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gstreamer-registry.bin").c_str(), 1);
    if (std::filesystem::exists(std::getenv("GST_REGISTRY_1_0")))
        return;
    guiApplication();
    const QMediaPlayer player; // starts Qt's media backend, which starts GStreamer
}

} // namespace quon::test
