// The installed operations of the parts above the application.
#include "app/enlacejuego.h"

CEnlaceJuego& EnlaceJuego()
{
    static CEnlaceJuego enlace;
    return enlace;
}
