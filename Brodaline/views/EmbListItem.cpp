/*
 * Sets a row's thumbnail together with its size, read before the picture moves.
 */
#include "Brodaline/views/EmbListItem.h"

void tagEmbListItem::SetThumbnail(std::unique_ptr<CRasterCanvas> picture) {
    m_thumbWidth = picture ? picture->Width() : 0;
    m_thumbHeight = picture ? picture->Height() : 0;
    m_thumbnail = std::move(picture);
}
