#pragma once

// Background work (navigation builds) yields to the main thread wherever they share a core, so that
// frames keep their pace and the work fills the time frames leave idle. (Linux and Android nice values
// are per thread.)
void LowerThisThreadsPriority();
