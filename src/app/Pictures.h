// The program's pictures. Each accessor loads its picture from the resource folder on
// first use and hands out that same shared picture for the rest of the run; while its
// files are missing or unreadable it returns no picture and tries again at the next call.
// Three-scale pictures read base + ".png", "@2x.png" and "@3x.png" (scale factors 1, 2, 3);
// the "2x" at the end of their names is part of the name.
#pragma once

#include "platform/services/Picture.h"

namespace Zafo {

// Toolbar and button icons, 16 x 16 at scale 1, three scales each.
Picture file2x();              // new calculation
Picture accountlogin2x();      // quit
Picture clipboard2x();         // copy
Picture clouddownload2x();     // update
Picture globe2x();             // more (web links)
Picture info2x();              // about
Picture questionmark2x();      // help
Picture eye2x();               // view (compact window)
Picture cog2x();               // settings
Picture arrowcircleleft2x();   // help viewer: back
Picture arrowcircleright2x();  // help viewer: forward
Picture home2x();              // home
Picture loopcircular2x();      // reload, reset
Picture print2x();             // print
Picture x2x();                 // close
Picture eyedropper2x();        // colour buttons
Picture trash2x();             // delete the settings file
Picture plus2x();              // add a rate
Picture minus2x();             // delete a rate

// Single-file pictures (scale 1 only).
Picture Plix_Icon();              // the maker's other product, 16 x 16
Picture Kerbaum_Logo_300px();     // the maker's logo, 300 x 46
Picture watercolor1325656_640();  // the rating window's backdrop, 640 x 427
Picture Zafo2024__klein205_33();  // small title image, 205 x 33
Picture Zafo2024_gross_300_48();  // large title image, 300 x 48

}  // namespace Zafo
