// SPDX-FileCopyrightText: 2026 The Tempik team <tym@tempik.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/MediaPlayer.h"

#include <thread>

typedef struct _GstElement GstElement;

// The melody player over one GStreamer playbin. The sink is a GStreamer launch description
// ("wavenc ! filesink location=out.wav" renders to a file); without one the player takes
// TEMPIK_AUDIO_SINK from the environment, else the desktop's default output.
class GstMediaPlayer : public MediaPlayer {
public:
    explicit GstMediaPlayer(const QString& sinkDescription = QString());
    ~GstMediaPlayer() override;
    GstMediaPlayer(const GstMediaPlayer&) = delete;
    GstMediaPlayer& operator=(const GstMediaPlayer&) = delete;

    void setFileName(const QString& path) override { fileName_ = path; }
    void open() override;
    void play() override;
    void stop() override;
    void close() override;

    // Waits until the melody has played to its end; false on an error or after timeoutMs.
    bool waitForEnd(int timeoutMs);

private:
    QString failure(const QString& reason) const;
    void ensurePipeline();
    QString openPipeline(const QByteArray& uri);
    void finishOpening();

    GstElement* playbin_ = nullptr;
    QString sinkDescription_;
    bool pipelineMade_ = false;
    QString sinkError_;
    QString fileName_;
    bool opened_ = false;
    QString openedFile_;
    std::thread opening_;    // open()'s work, until play(), stop() or close() waits for it
    QString openError_;      // what the opening thread found wrong
    bool prerolled_ = false; // paused at the beginning, as the opening thread left it
};
