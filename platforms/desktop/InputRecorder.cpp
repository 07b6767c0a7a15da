/*
 * Turns window input into script lines that parseInputScript reads back. Text goes through line(),
 * which does nothing without an open file, so event calls before open() or after close() are
 * harmless. Callers must pass frames counted from 1, since the parser refuses lower ones.
 */
#include "InputRecorder.h"

#include "InputScript.h"

#include <cerrno>
#include <cstring>

InputRecorder::~InputRecorder() {
    if (file_)
        std::fclose(file_);
}

std::string InputRecorder::open(const std::string& path, const std::string& replayOptions) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_)
        return "cannot write the recording " + path + ": " + std::strerror(errno);
    line("# Selvarine: a window's run, recorded. Replay it on a copy of the save it started from:");
    line("#   selvarine --headless " + replayOptions + " --input THIS_FILE --save-dir COPY");
    return {};
}

void InputRecorder::line(const std::string& text) {
    if (!file_)
        return;
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void InputRecorder::touch(int frame, engine::TouchPhase phase, int id, engine::Vec2 design) {
    if (!file_)
        return;
    // Nine significant digits give each float back exactly when the replay reads it.
    char text[96];
    // At most 62 characters: two 11-character ints, a 6-letter word, two 15-character floats and
    // four spaces, so the 96-byte buffer never cuts a line short.
    std::snprintf(text, sizeof text, "%d %s %d %.9g %.9g", frame, inputScriptPhaseWord(phase), id,
                  static_cast<double>(design.x), static_cast<double>(design.y));
    line(text);
}

void InputRecorder::back(int frame) {
    line(std::to_string(frame) + " back");
}

void InputRecorder::background(int frame) {
    line(std::to_string(frame) + " background");
}

void InputRecorder::foreground(int frame) {
    line(std::to_string(frame) + " foreground 0");
}

void InputRecorder::close(int lastFrame) {
    if (!file_)
        return;
    line("# the run ended after frame " + std::to_string(lastFrame) + " (replay with --frames " +
         std::to_string(lastFrame) + ")");
    std::fclose(file_);
    // Keeps the destructor from closing the same file twice.
    file_ = nullptr;
}
