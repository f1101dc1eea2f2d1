#include "shell/forms/Images.h"

#include "platform/ui/Ecran.h"
#include "resources/Artwork.h"

TForm7::TForm7() = default;

// Drawn for the screen the main window covers, as its backdrop is.
void TForm7::FormCreate()
{
    const qreal ratio = ratioEcran();
    for (int i = 0; i < 11; ++i) {
        ImageA[size_t(i)] = Artwork::bouton(i + 1, false, ratio);
        ImageB[size_t(i)] = Artwork::bouton(i + 1, true, ratio);
    }
    VorelundA = Artwork::logoVorelund(false, ratio);
    VorelundB = Artwork::logoVorelund(true, ratio);
}
