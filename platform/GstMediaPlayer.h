#pragma once

#include "platform/MediaPlayer.h"

// Placeholder until the GStreamer player is written.
class GstMediaPlayer : public MediaPlayer {
public:
    void setFileName(const QString&) override {}
    void open() override {}
    void play() override {}
    void stop() override {}
};
