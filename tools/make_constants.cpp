// Writes the constant classes: make_constants PROJECT_FILE FOLDER

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/data.h"
#include "engine/core/error.h"
#include "engine/core/project.h"

namespace vermel {
namespace {

/// "LevelSelectHard" gives LEVEL_SELECT_HARD, and "Audio/BGM" AUDIO_BGM.
std::string ConstantName(const std::string& name) {
    std::string constant;
    // Zero is neither lower case nor a digit, so a leading capital gets no underscore.
    unsigned char previous = 0;
    for (const unsigned char c : name) {
        // Splits only where a capital follows a lower-case letter or a digit, which keeps a run
        // such as "BGM" whole. In "Audio/BGM" the slash itself becomes the underscore, and the B
        // after it adds no second one.
        if (std::isupper(c) && (std::islower(previous) || std::isdigit(previous))) constant += '_';
        constant += std::isalnum(c) ? char(std::toupper(c)) : '_';
        previous = c;
    }
    return constant;
}

std::string TextConstant(const std::string& text) {
    // Only the name is converted; the value keeps the text as the project file spells it.
    return fmt::format("    static constexpr const char* {} = \"{}\";\n", ConstantName(text), text);
}

std::string NumberConstant(const char* type, const std::string& name, long value) {
    return fmt::format("    static constexpr {} {} = {};\n", type, ConstantName(name), value);
}

/// Leaves a header alone that would not change, so that what includes it is not rebuilt.
void WriteClass(const std::filesystem::path& folder, const std::string& name, const std::string& members) {
    // Doubled braces come out as single ones in the header.
    const std::string text = fmt::format(
        "// Generated from assets/project.yaml.\n#pragma once\n\nnamespace vermel {{\n\nstruct {} {{\n{}}};\n\n}}  // "
        "namespace vermel\n",
        name, members);
    const auto path = folder / (name + ".h");
    std::ostringstream old;
    old << std::ifstream(path).rdbuf();
    // A header that does not exist yet reads as empty text, so it differs and is written. The
    // flush makes a failed write show in the stream's state before it is tested.
    if (old.str() != text && !(std::ofstream(path) << text << std::flush)) throw Error("cannot write " + path.string());
}

void WriteConstants(const Data& file, const std::filesystem::path& folder) {
    const Project project = Project::Read(file);
    std::filesystem::create_directories(folder);

    std::string names, indices;
    // Both classes get the same constant names, so a scene's name and its build index are found
    // under one identifier.
    for (const Project::Scene& scene : project.scenes) {
        names += TextConstant(scene.name);
        indices += NumberConstant("int", scene.name, scene.buildIndex);
    }
    WriteClass(folder, "SceneName", names);
    WriteClass(folder, "SceneNo", indices);

    std::string layers, masks;
    for (const Data& layer : file.At("layers").AsMap()) {
        layers += NumberConstant("int", layer.key, layer.AsInt());
        // The mask has the single bit at the layer's number: layer 3 gives 8.
        masks += NumberConstant("unsigned", layer.key, 1L << layer.AsInt());
    }
    WriteClass(folder, "LayerNo", layers);
    WriteClass(folder, "LayerMaskNo", masks);

    // Pairs the class to write with the key of the list it is made from. Another plain list of
    // texts needs only a new pair here.
    for (const auto& [name, key] : {std::pair("TagName", "tags"),
                                    {"SortingLayerName", "sortingLayers"},
                                    {"ResourcesFilePath", "resourceFiles"},
                                    {"ResourcesDirectoryPath", "resourceFolders"}}) {
        std::string texts;
        for (const Data& text : file.At(key).AsList()) texts += TextConstant(text.AsText());
        WriteClass(folder, name, texts);
    }
}

}  // namespace
}  // namespace vermel

int main(int argc, char** argv) {
    try {
        // Thrown inside the try so that wrong usage ends like any other failure, with a message on
        // the error stream and exit code 1.
        if (argc != 3) throw vermel::Error("usage: make_constants PROJECT_FILE FOLDER");
        vermel::WriteConstants(vermel::Data::Load(argv[1], argv[1]), argv[2]);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
