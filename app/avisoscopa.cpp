// The knock-out cups' round notices: the template table and the senders installed into the cups' hook.
#include "app/avisoscopa.h"

#include "club/humanoequipoclub.h"
#include "competitions/competicion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/idscompeticion.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/listaequipos.h"

namespace {

// One cup's templates: knocked out, through, into the final; a zero name flag posts the bare notice.
struct CPlantillasAvisoCopa {
    int32_t competicion;  // 0: every other cup
    uint32_t tipos[3];
    bool conNombre[3];
};

constexpr CPlantillasAvisoCopa kPlantillasAvisoCopa[] = {
    {IdComp::kCopaEuropa, {1183, 1190, 1194}, {false, false, false}},
    {IdComp::kCopaIntertoto, {1081, 1520, 1520}, {true, false, false}},
    {IdComp::kCopaUEFA, {1185, 1192, 1196}, {false, false, false}},
    {IdComp::kCopaRey, {1181, 1189, 1193}, {false, false, false}},
    {0, {1081, 1082, 1083}, {true, true, true}},
};

void EliminacionAvisoCopa(CCompeticion* c, uint16_t e)
{
    AvisosCopaJuego::Enviar(c, e, AvisosCopaJuego::EAviso::kEliminacion);
}

void PaseRondaAvisoCopa(CCompeticion* c, uint16_t e)
{
    AvisosCopaJuego::Enviar(c, e, AvisosCopaJuego::EAviso::kPaseRonda);
}

void FinalAvisoCopa(CCompeticion* c, uint16_t e)
{
    AvisosCopaJuego::Enviar(c, e, AvisosCopaJuego::EAviso::kFinal);
}

}  // namespace

namespace AvisosCopaJuego {

uint32_t Plantilla(int32_t competicion, EAviso aviso, bool& conNombre)
{
    const int i = static_cast<int>(aviso);
    for (const CPlantillasAvisoCopa& p : kPlantillasAvisoCopa)
        if (p.competicion == competicion || p.competicion == 0) {
            conNombre = p.conNombre[i];
            return p.tipos[i];
        }
    conNombre = false;
    return 0;
}

void Enviar(CCompeticion* competicion, uint16_t equipo, EAviso aviso)
{
    CCompeticion* c = competicion ? competicion : CContextoJuego::m_pCompeticionActual;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* e = equipo && c && equipos ? equipos->GetEquipo(equipo) : nullptr;
    if (!e)
        return;
    bool conNombre = false;
    const uint32_t tipo = Plantilla(c->GetId(), aviso, conNombre);
    CNXAviso n;
    if (conNombre) {
        char nombre[256] = "";
        c->GetNombre(nombre, sizeof nombre);
        nombre[sizeof nombre - 1] = '\0';
        // Kept by the cup's id: the notice names it in the language in force.
        char guardado[kTamTexto];
        n.IniciarTextos(tipo, 0, CompeticionAviso(guardado, static_cast<uint32_t>(c->GetId()), nombre), nullptr);
    } else {
        n.Iniciar(tipo);
    }
    EnviarAvisoEquipo(*e, n);
}

}  // namespace AvisosCopaJuego

void InstalarAvisosCopa()
{
    CEnlaceAvisosCopa& enlace = EnlaceAvisosCopa();
    enlace.m_pEliminacion = &EliminacionAvisoCopa;
    enlace.m_pPaseRonda = &PaseRondaAvisoCopa;
    enlace.m_pFinal = &FinalAvisoCopa;
}
