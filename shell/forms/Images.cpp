#include "shell/forms/Images.h"

#include "resources/Artwork.h"

TForm7::TForm7() = default;

void TForm7::FormCreate()
{
    for (int i = 0; i < 11; ++i) {
        ImageA[size_t(i)] = Artwork::bouton(i + 1, false);
        ImageB[size_t(i)] = Artwork::bouton(i + 1, true);
    }
    VorelundA = Artwork::logoVorelund(false);
    VorelundB = Artwork::logoVorelund(true);
}
