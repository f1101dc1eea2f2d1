#pragma once
// The kind of picture a file's name gives, one rule for the loader, the open
// dialog's small pictures and the thumbnailer: "JPG" for a name ending in
// .jpeg, else its last three characters in capital letters ("BMP", "VLX",
// "JPG", "WMF" ...). Only ASCII letters change case.
#include <string>
#include <string_view>

std::string typeDeNom(std::string_view nom);
