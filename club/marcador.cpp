// Result records of the manager: which record a match may replace.
#include "club/marcador.h"

ERegistroResultado ClasificarResultado(const CMarcador& partido, bool enCasa)
{
    if (partido.m_nLocal == partido.m_nVisitante)
        return ERegistroResultado::Ninguno;
    const bool ganaLocal = partido.m_nLocal > partido.m_nVisitante;
    if (enCasa)
        return ganaLocal ? ERegistroResultado::VictoriaLocal : ERegistroResultado::DerrotaLocal;
    return ganaLocal ? ERegistroResultado::DerrotaVisitante : ERegistroResultado::VictoriaVisitante;
}

bool SuperaRecord(ERegistroResultado tipo, const CMarcador& partido, const CMarcador& record)
{
    if (tipo == ERegistroResultado::Ninguno)
        return false;
    const int d = partido.Diferencia();
    const int dr = record.Diferencia();
    if (d != dr)
        return d > dr;
    const bool porLocales = tipo == ERegistroResultado::VictoriaLocal || tipo == ERegistroResultado::DerrotaVisitante;
    return porLocales ? partido.m_nLocal > record.m_nLocal : partido.m_nVisitante > record.m_nVisitante;
}
