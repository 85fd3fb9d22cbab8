// Cartoon heads put together from pieces: head shape, ears, eyes, brows, nose, mouth,
// hair and little extras. Every lad's portrait, the scout and the coach are
// made from these. Coordinates are those of a 240x300 portrait; draw at other
// sizes through the painter's transform.
#pragma once

#include "paint.h"

namespace art {

enum class Hair {
    Crop,
    Buzz,
    Spiky,
    Bowl,
    Mop,
    Curtains,
    Afro,
    Side,
    CurlyTop,
    Cornrows,
    Quiff,
    Long,
    Twists,
    FlatTop,
    None
};
enum class Eyes { Whites, Dots, Sleepy, Happy, Big, Almond };
enum class Brows { Straight, Arched, Cheeky, Thin, Bushy, Worried };
enum class Nose { Hook, Button, Long, Wide, Big };
enum class Mouth { Smile, Grin, Smirk, Laugh, GapGrin, Braces };

struct Face {
    QColor skin;
    QPointF centre{120, 130};  // middle of the head, top of skull to chin
    double w = 130;            // head width at the cheekbones
    double h = 150;            // head height, top of skull to chin
    double jaw = 0.62;         // jaw width as a share of w
    double chin = 0.5;         // 0 pointed .. 1 broad and round

    Hair hair = Hair::Crop;
    QColor hairCol;
    double hairVol = 1.0;  // fullness of the hair
    int hairFlip = 1;      // which way a sweep or parting goes (+1 or -1)

    Eyes eyes = Eyes::Whites;
    QColor iris{110, 70, 40};
    double eyeGap = 0.2;  // eye centres from the middle, as a share of w
    double eyeSize = 1.0;
    double look = 0.0;  // gaze, -1 left .. 1 right

    Brows brows = Brows::Straight;
    Nose nose = Nose::Hook;
    Mouth mouth = Mouth::Smile;
    double mouthW = 1.0;

    double ears = 1.0;    // size
    double earOut = 0.0;  // how far they stick out

    bool freckles = false;
    bool plaster = false;
    bool glasses = false;
    bool blush = true;
    QColor headband;  // invalid: none
    bool moustache = false;
    bool stubble = false;
    bool crowsFeet = false;
    uint64_t seed = 1;

    double top() const { return centre.y() - h / 2; }
    double eyeY() const { return top() + 0.54 * h; }
    double noseY() const { return top() + 0.68 * h; }
    double mouthY() const { return top() + 0.80 * h; }
};

QPainterPath headPath(const Face& f);
// Hair that falls behind the head and shoulders (long hair, afros, mops).
void drawBackHair(QPainter& p, const Face& f, double pen);
// Ears, head, face and the hair over it.
void drawHead(QPainter& p, const Face& f, double pen);

}  // namespace art
