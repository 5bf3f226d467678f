#pragma once

class NewsTimer;
class TfmMain;

// QuillNotes's openers of the shared dialogs: the preferences with the
// design folder only, its note and the page "일반", whose news interval OK
// stores after the design folder and gives to the news timer; and the about
// box with QuillNotes's own picture and copyright line.
void ConnectQuillNotesDialogs(TfmMain& main, NewsTimer& news);
