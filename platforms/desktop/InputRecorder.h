// `selvarine --record FILE`: what the player does in the window, written as it happens in the
// input-script format (InputScript.h), so that `--headless --input FILE` on a copy of the same
// save plays the same run again and ends in the same store and scene tree. A player who meets a
// fault sends the file.
//
// The file starts with comment lines naming the replay's options (frame size, start time, seed)
// and ends with one naming the last frame. Every line is flushed as it is written: a run that
// crashes still leaves what led there.
#pragma once

#include "engine/base/Math.h"
#include "engine/runtime/EventDispatcher.h"

#include <cstdio>
#include <string>

class InputRecorder {
public:
    InputRecorder() = default;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;
    ~InputRecorder();

    // Opens `path` for writing and writes the header; empty on success, else what is wrong.
    // `replayOptions` are the command-line options the replay needs.
    std::string open(const std::string& path, const std::string& replayOptions);
    bool isOpen() const { return file_ != nullptr; }

    // Design units, as the view delivers them to the game.
    void touch(int frame, engine::TouchPhase phase, int id, engine::Vec2 design);
    void back(int frame);
    void background(int frame);
    // Recorded runs step their clock with their frames, so no time is spent away beyond them.
    void foreground(int frame);
    // Writes the closing line and closes the file.
    void close(int lastFrame);

private:
    void line(const std::string& text);

    std::FILE* file_ = nullptr;
};
