#include "ui/pictures.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the resource's initialiser in the enclosing namespace,
// which has to be the global one.
static void initVelmoraResource()
{
    Q_INIT_RESOURCE(velmora);
}

namespace velmora::ui {

void registerPictures()
{
    initVelmoraResource();
}

}  // namespace velmora::ui
