#pragma once

#include <QString>

// Plays one melody file (MIDI, MP3, WAV) once, in the background.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    // Closes what is open, opens FileName and waits until it is ready to play.
    // Throws TempikError carrying the media layer's error text on failure.
    virtual void open() = 0;
    // Starts from the beginning and returns at once; the melody plays once to its end.
    virtual void play() = 0;
    // Halts playback and waits until it has stopped; the file stays open.
    virtual void stop() = 0;
    // Lets go of the file and the sound output; open() starts again.
    virtual void close() = 0;
};
