#pragma once

// The quick-slot indexes of the three slots.
enum class eQuickIndexType : int { QuickIndex1 = 5, QuickIndex2 = 6, QuickIndex3 = 9 };
