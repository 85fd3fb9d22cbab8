#pragma once

#include <QString>

#include "core/save/SaveFile.h"

// The kept season's file, in the player's application-data folder unless told another.
// A save replaces the last one in a single step, so a crash or a power cut in the middle
// of writing leaves the last one whole. A file that cannot be read is never deleted:
// it is moved aside under a new name for the player to keep or throw away.
class SaveStore {
  public:
    // The application-data folder of this platform.
    SaveStore();
    explicit SaveStore(const QString& folder);

    QString path() const;
    bool exists() const;

    // Throws save::Error, with the reason in plain words, when the file cannot be read
    // or is not a season this version can go on with.
    save::SavedSeason load() const;

    // Moves the file aside and returns its new path, or an empty path when it cannot be
    // moved; then nothing more is written over it in this run.
    QString setAside();

    // Empty when the season is kept, otherwise why not. A season that could not be read
    // back is not written, so the last good one stays.
    QString store(const save::SavedSeason& season);
    // The writing itself: the file is replaced by the text in one step.
    QString replaceFile(const std::string& text);

  private:
    QString m_folder;
    bool m_mayWrite = true;
};
