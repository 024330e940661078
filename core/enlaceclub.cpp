// The installed steps of the club model and the application.
#include "core/enlaceclub.h"

CEnlaceClub& EnlaceClub()
{
    static CEnlaceClub enlace;
    return enlace;
}
