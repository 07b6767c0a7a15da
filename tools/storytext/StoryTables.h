// Writers of the two runtime tables of a story: the chapter layout CSV the story scene reads
// ("DataCsv/PlotData/Plot_Name_Id_<id>.csv") and the text table ("GameFonts/Plot_ID_<id>.xml").
#pragma once

#include "StorySource.h"

#include <string>

namespace storytext {

// The CSV text: a header row, then five rows per chapter (counts and ending; speakers; sides;
// expressions; a closing row that is never read but keeps the next chapter's rows in place,
// since the reader drops empty lines). Column 0 names the chapter, column 1 of the three
// per-line rows names the row; line i sits in column 4 + i. The closing row repeats the
// ending by name and the speakers by their cast names, for whoever reads the file.
std::string storyCsv(const Story& story, const Cast& cast);

// The text table: an XML property list dictionary of every key the story scene looks up.
std::string storyXml(const Story& story);

// Key of one dialogue line, a fortune and the title, for language lang.
std::string lineKey(int story, int chapter, int line, int lang);
std::string fortuneKey(int fortune, int lang);
std::string titleKey(int story, int lang);

} // namespace storytext
