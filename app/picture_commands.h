#pragma once

#include <functional>

class TfmMain;
class TfmImage;

// Puts the image editor behind the main window's picture commands: editing
// the selected picture (with a start command from the image menu), turning
// every selected picture without showing the editor, and saving the
// selected picture as a file. `prepare`, when given, sees each editor once
// it holds its picture and before it runs.
void ConnectPictureCommands(TfmMain& main, std::function<void(TfmImage&)> prepare = {});
