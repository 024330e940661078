// The champion screen (966) and its launcher.
#include "screens/competitions/info/pantallacampeon.h"

#include <new>

#include "app/enlacejuego.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/graficosglobales.h"
#include "app/ventanaprincipal.h"
#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "competitions/enlacepantallascomp.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/idcompeticion.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "screens/pasoscomunes.h"

// ---- the screen ----

int CPantallaCampeon::GrupoDelCampeon(CCompeticion* competicion, uint32_t equipo)
{
    // 0 means both "the first group" and "in no group", so callers cannot tell the two apart; a
    // null competition gives it as well.
    if (!competicion)
        return 0;
    const int grupos = competicion->GetNumGrupos();
    for (int i = 0; i < grupos; ++i)
        if (competicion->EsEquipoDeGrupo(i, equipo))
            return i;
    return 0;
}

int CPantallaCampeon::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    // Id 0 stands for no champion: the team lookup below is then skipped, and the caption stays
    // empty and the badge window without a picture.
    const uint32_t idCampeon = equipo ? equipo->m_nId : 0;
    CListaCompeticiones* lista = CContextoJuego::m_pCompeticiones;
    CCompeticion* competicion = nullptr;
    // The competition is read from the current reference, so Mostrar must set it before the
    // factory makes the screen. Without a list or a reference it stays null, and the screen opens
    // with id 0, no picture and no competition name.
    if (lista && CContextoJuego::m_pIdCompeticionActual)
        competicion = lista->Buscar(CContextoJuego::m_pIdCompeticionActual->m_nValor);
    const int grupo = GrupoDelCampeon(competicion, idCampeon);
    const uint32_t id = competicion ? static_cast<uint32_t>(competicion->GetId()) : 0;
    // Competition in the high 16 bits, group in the low ones: competition 5 and group 2 give
    // 0x00050002, 327682. The mask keeps the group from spilling into the competition's half.
    SetData(static_cast<uintptr_t>(id << 16 | static_cast<uint32_t>(grupo & 0xFFFF)));

    // The champion's picture of that group, or the base background with the competition's name.
    const char* imagen = competicion ? competicion->GetImagenCampeon(grupo) : nullptr;
    bool conImagen = false;
    // Null, an empty path and a file that does not exist all leave the background as it is.
    if (imagen && *imagen && CNXFile::ExisteFichero(imagen)) {
        // A trial load into a local surface: the present background is destroyed only once the
        // picture has proved to load.
        CGFXSurface fondo;
        fondo.Create(imagen, 0, -1, GFXGetDepth());
        if (!fondo.IsEmpty()) {
            Fondo().Destroy();
            Fondo().Create(imagen, 0, -1, GFXGetDepth());
            // Asked of the surface itself, so a second load that fails counts as no picture and
            // brings up the name caption below.
            conImagen = !Fondo().IsEmpty();
        }
    }
    // The competition's trophy on the background's stand: the trophy its cup page and every other
    // screen show (a champion background of its own draws none).
    const char* trofeo = RutaTrofeo(competicion, ETamanoTrofeo::kGrande, grupo);
    // Cleared first and set only after a successful load, so an empty path reliably means "no
    // trophy" for the caption test below and for RutaTrofeoMostrado.
    m_sTrofeo.clear();
    if (trofeo && m_ImagenTrofeo.Create(trofeo, 0, -1, GFXGetDepth()) && !m_ImagenTrofeo.IsEmpty()) {
        m_sTrofeo = trofeo;
        // The position is the picture's middle, not its corner: a picture of 120 x 200 gets its
        // corner at 400 - 60, 330 - 100, that is (340, 230).
        const int w = m_ImagenTrofeo.Width(), h = m_ImagenTrofeo.Height();
        const CPunto arriba(kTrofeoX - w / 2, kTrofeoY - h / 2);
        if (m_Trofeo.Create(this, CRectangulo(arriba, CTamano(w, h)), "", 2048, 0))
            m_Trofeo.SetImage(&m_ImagenTrofeo, 0);
    }
    // Only a champion picture together with a trophy leaves the caption out; one of them missing
    // is enough to show it.
    if ((!conImagen || m_sTrofeo.empty()) && competicion) {
        // The zeroed buffer, the length one short of its size and the last byte set again keep the
        // name terminated, however long it is.
        char nombre[kTamNombre] = {};
        competicion->GetNombre(nombre, kTamNombre - 1);
        nombre[kTamNombre - 1] = '\0';
        if (m_NombreCompeticion.Create(this, CRectangulo(213, 133, 713, 195), nombre, 2080, 0, CColor(255, 255, 255)))
            m_NombreCompeticion.SetFont("helnber16", false);
    }

    // The champion's name and badge: an unknown id shows neither.
    CEquipo* campeon = CContextoJuego::m_pListaEquipos && idCampeon ? CContextoJuego::m_pListaEquipos->GetEquipo(idCampeon)
                                                                   : nullptr;
    // The caption is made even without a champion, with an empty text; if it cannot be made, only
    // the font is skipped and the screen goes on.
    if (m_NombreCampeon.Create(this, CRectangulo(250, 505, 470, 525), campeon ? campeon->GetNombreCorto() : "", 2112,
                               0, CColor(255, 255, 255)))
        m_NombreCampeon.SetFont("helnber16", false);
    // After the base screen this is the only control whose failure makes Init fail; the captions
    // and the trophy are optional.
    if (!m_Escudo.Create(this, CRectangulo(503, 469, 551, 533), "", 2048, 0))
        return 0;
    if (CGFXSurface* escudo = campeon ? campeon->GetEscudoMini() : nullptr; escudo && !escudo->IsEmpty())
        m_Escudo.SetImage(escudo, 0);

    m_FechaTitulo.Crear(this, idCampeon);
    Invalidate(false);
    return 1;
}

// ---- the launcher ----

namespace PantallaCampeon {

namespace {

int EjecutarPorDefecto(CKlbGFXDialog& pantalla)
{
    pantalla.Show();
    return pantalla.RunModal();
}

// UnaPantalla runs each screen through this pointer. It is never null, since SetEjecutar puts the
// default back when given null.
FnEjecutar g_pEjecutar = &EjecutarPorDefecto;

// Whether the screen is left out: no matches shown, champion screens and the friendly mode both off,
// a competition not in the list, or a foreign country's competition while only Spain's are played.
bool Omitir(int32_t competicion)
{
    if (!CContextoJuego::m_bMostrarPartidos)
        return true;
    const COpciones* o = CContextoJuego::m_pOpciones;
    // Missing options count as both switched off; either option on is enough to go on.
    if (!o || (!o->GetOpcion(OPCION_PANTALLA_CAMPEON) && !o->GetOpcion(OPCION_AMISTOSO)))
        return true;
    CListaCompeticiones* lista = CContextoJuego::m_pCompeticiones;
    // Mostrar relies on this test: once past it, it uses the competition list without checking for
    // null again.
    if (!lista || !lista->Existe(competicion))
        return true;
    if (!o->GetOpcion(OPCION_LIGAS_EXTRANJERAS)) {
        CCompeticion* c = lista->Buscar(competicion);
        // 0, 0xFFFF and 22 let the competition through, and a competition that Buscar does not
        // find counts as 0. A country of 30, for instance, is left out.
        const uint16_t pais = c ? c->GetDescriptor().m_nPais : 0;
        if (pais != 0 && pais != 0xFFFF && pais != 22)
            return true;
    }
    return false;
}

// Makes and runs one screen: its result (900 and 902 back to the champion screen), 915 when the
// factory makes none, a caught flow code by the catch rule.
int UnaPantalla(int id, CEquipo* equipo, int valor)
{
    // Declared outside the try, so that the delete below reaches the screen after a normal end and
    // after a caught flow code alike; deleting null does nothing.
    CKlbGFXDialog* pantalla = nullptr;
    // Set beforehand to "continue", so that a factory that makes no screen ends Mostrar's loop
    // instead of asking for the same screen again.
    int resultado = kResultadoContinuar;
    try {
        pantalla = CrearPantalla(CGFXKlbMainWnd::Principal(), id, equipo, valor);
        if (pantalla) {
            resultado = g_pEjecutar(*pantalla);
            if (resultado == kResultadoAtras || resultado == 902)
                resultado = CPantallaCampeon::kIdPantalla;
        }
    } catch (const CGFXException& e) {
        resultado = CodigoCapturado(e.GetCode());
    }
    delete pantalla;
    return resultado;
}

}  // namespace

FnEjecutar SetEjecutar(FnEjecutar fn)
{
    FnEjecutar antes = g_pEjecutar;
    g_pEjecutar = fn ? fn : &EjecutarPorDefecto;
    return antes;
}

int Mostrar(int32_t competicion, uint32_t equipo)
{
    // Tested before Omitir, so suppressed messages answer 0 even where the screen would be skipped
    // with 966.
    if (CContextoJuego::m_bSinMensajes)
        return 0;
    if (Omitir(competicion))
        return CPantallaCampeon::kIdPantalla;

    // Only the low 16 bits are the team's id: 0x00030011 looks up team 17.
    const uint32_t idEquipo = equipo & 0xFFFF;
    CEquipo* campeon = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(idEquipo) : nullptr;
    CCompeticion* comp = CContextoJuego::m_pCompeticiones->Buscar(competicion);
    const int32_t id = comp ? comp->GetId() : competicion;

    // The champion's competition is the current one for the time of the loop.
    CIdCompeticion* ref = CContextoJuego::m_pIdCompeticionActual;
    // Both the id inside the shared reference and the pointer to the current competition are saved
    // here; the end of the function puts them back.
    const int32_t refAntes = ref ? ref->m_nValor : CIdCompeticion::kNinguna;
    CCompeticion* actualAntes = CContextoJuego::m_pCompeticionActual;
    if (ref)
        ref->m_nValor = id;
    CContextoJuego::m_pCompeticionActual = comp;

    const CEnlaceJuego& enlace = EnlaceJuego();
    int actual = CPantallaCampeon::kIdPantalla;
    int ultima = actual;
    int resultado = actual;
    for (;;) {
        // In a live online game the wait comes before every screen of the loop, not just the
        // first. A flow code caught from it replaces the id of the screen to open next.
        if (ConexionOnlineViva() && enlace.m_pEsperarDatos) {
            try {
                enlace.m_pEsperarDatos();
            } catch (const CGFXException& e) {
                actual = CodigoCapturado(e.GetCode());
            }
        }
        CKlbGFXDialog::s_bPantallaCompeticion = true;
        // Remembered before the run, so that kFlujoOnlineRepetir opens the same screen once more.
        ultima = actual;
        resultado = UnaPantalla(actual, campeon, id);
        if (resultado == kFlujoOnlineRepetir)
            resultado = ultima;
        // UnaPantalla turns flow exceptions into results, so the flag is lowered after those too,
        // and before the throw below.
        CKlbGFXDialog::s_bPantallaCompeticion = false;
        // Tested before the online step, which therefore never gets these two codes; they leave
        // the loop at once.
        if (resultado == kFlujoMenuInicio || resultado == kFlujoSalir)
            throw CGFXException(resultado, "");
        if (ConexionOnlineViva())
            resultado = PasoOnlineTrasPantalla(resultado);
        // Any other result is the id of the next screen. If the champion screen ends with 921, the
        // standings open; 900 from there becomes 966 in UnaPantalla, and the champion screen is
        // made anew.
        if (resultado == kResultadoContinuar || resultado == kFlujoOnlineEvento || resultado == kFlujoOnlineDesconexion)
            break;
        actual = resultado;
    }
    if (ref)
        ref->m_nValor = refAntes;
    CContextoJuego::m_pCompeticionActual = actualAntes;
    return resultado;
}

void Instalar()
{
    InstalarPantallas<CPantallaCampeon>();
    // The hook drops Mostrar's result; the competition that calls it still gets the flow
    // exceptions thrown from the loop.
    EnlacePantallasComp().m_pMostrarPantallaCompeticion = [](int32_t competicion, uint32_t equipo) {
        Mostrar(competicion, equipo);
    };
}

}  // namespace PantallaCampeon
