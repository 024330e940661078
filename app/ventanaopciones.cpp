// The match options runner: the two pages in turn on a copy kept for restoring.
#include "app/ventanaopciones.h"

#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "app/flujos.h"
#include "app/opcionesconfig.h"
#include "app/tipopartido.h"
#include "app/ventanamensaje.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_ventanaopciones.h"

uint8_t OpcionesMostradas = 0;
uint8_t PartidoEnCurso = 0;

uint8_t* GetOpcionesMostradas()
{
    return &OpcionesMostradas;
}

namespace {

constexpr int kPaginaTipoPartido = 998;
constexpr int kPaginaConfiguracion = 999;

// Makes one page (a failed allocation is caught like the page's own codes), sets its
// in-progress byte and runs it; the page is deleted in every case.
template <class Pagina>
int EjecutarPaginaVisita(CRORIridow* padre, COpcionesPartido* opciones, bool* cambios)
{
    std::unique_ptr<Pagina> pagina;
    try {
        pagina.reset(NuevoObjeto<Pagina>());
    } catch (const CGFXException& e) {
        return CodigoCapturado(e.GetCode());
    }
    pagina->m_bEnCurso = PartidoEnCurso;
    pagina->m_pCambiosVisita = cambios;
    const int resultado = EjecutarPaginaOpciones(*pagina, padre, opciones);
    // What the user changed on a page that handed its copy on (902 hands nothing on).
    if (resultado != 902 && pagina->CambiadaPorElUsuario())
        *cambios = true;
    return resultado;
}

}  // namespace

bool ConservarCambiosOpciones()
{
    constexpr uint32_t kEstiloSiNo = 0x1000u | GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO);
    const int respuesta =
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_ventanaopciones::TX_GUARDAR_CAMBIOS_VOLVER, kEstiloSiNo, 0, 0);
    return respuesta == GFX_MB_SI || respuesta == 0;
}

int EjecutarOpcionesPartido(CRORIridow* padre, COpcionesPartido* opciones)
{
    if (!opciones)
        return 902;
    static_assert(std::is_trivially_copyable_v<COpcionesPartido>, "the record is kept byte for byte");
    COpcionesPartido copia;
    std::memcpy(&copia, opciones, sizeof(copia));
    bool cambios = false;
    int siguiente = kPaginaTipoPartido;
    int resultado = kPaginaTipoPartido;
    for (;;) {
        if (siguiente == kPaginaTipoPartido) {
            resultado = EjecutarPaginaVisita<KLBWinTipoPartido>(padre, opciones, &cambios);
        } else if (siguiente == kPaginaConfiguracion) {
            resultado = EjecutarPaginaVisita<KLBWinOpcionesConfig>(padre, opciones, &cambios);
            if (resultado == kResultadoAtras)
                resultado = kPaginaTipoPartido;
        } else {
            break;
        }
        siguiente = resultado;
    }
    if (resultado != kResultadoContinuar)
        std::memcpy(opciones, &copia, sizeof(copia));
    OpcionesMostradas = 1;
    return resultado;
}
