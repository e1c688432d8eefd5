#pragma once
#include <string>
#include <vector>

namespace testing_support {

// One source file of the tree: its path from the top (engine/ui/slider.h) and its text.
struct SourceFile {
  std::string path;
  std::string text;
};

// The includes that run against app -> scenes -> game -> engine (engine
// includes nothing above it, game never scenes or app, scenes never app),
// each as "FILE:LINE includes TARGET: why". tests/ and bench/ sit on top.
std::vector<std::string> layer_faults(const std::vector<SourceFile>& files);

// The cycles between engine folders (engine/X includes engine/Y and back,
// directly or through a chain), each naming its folders and, for each step,
// the file and line of one include that makes it. Files directly in engine/
// count as one more folder.
std::vector<std::string> engine_cycles(const std::vector<SourceFile>& files);
// The same for the folders below any top folder (game, scenes).
std::vector<std::string> folder_cycles(const std::vector<SourceFile>& files,
                                       const std::string& top);

// The includes by which a scene folder reaches into another scene's folder,
// each as "FILE:LINE includes TARGET: why". A scene folder includes only
// itself and scenes/build (which includes no scene); files directly in
// scenes/ (the scene list, one-file scenes) may include any.
std::vector<std::string> scene_folder_faults(const std::vector<SourceFile>& files);

// The source files below these top folders of a checkout.
std::vector<SourceFile> read_tree(const std::string& root, const std::vector<std::string>& tops);

}  // namespace testing_support
