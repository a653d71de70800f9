#include "io/comMemoryBlock.h"

#include <algorithm>

#include "system/comProgress.h"

namespace com {

void MemoryBlock::writeTo(Sink& sink, Progress* progress)
{
    int32_t total = size();
    if (total <= 0) {
        if (progress)
            progress->setPercent(100, 100);
        return;
    }
    if (!progress) {
        sink.writeAll(data(), total);
        return;
    }
    int32_t done = 0;
    for (;;) {
        progress->setPercent(done, total);
        if (done >= total) {
            progress->setPercent(total, total);
            return;
        }
        int32_t piece = std::min(65536, total - done);
        sink.writeAll(data() + done, piece);
        done += piece;
    }
}

ReadFromBlock* MemoryBlock::reader(Progress* progress) { return com::autorelease(new ReadFromBlock(this, progress)); }

ReadFromBlock::ReadFromBlock(MemoryBlock* block, Progress* progress)
    : _block(block), _size(block->size()), _progress(progress), _data(block->data())
{
    _reportStep = std::clamp(_size / 100, 1, 4096);
    _nextReport = progress ? 0 : _size + 1;
}

void ReadFromBlock::dealloc()
{
    _block.clear();
    _progress.clear();
    StreamReader::dealloc();
}

bool ReadFromBlock::atEnd() { return _position >= _size; }

String ReadFromBlock::readLine()
{
    String line;
    if (_position >= _size)
        return line;
    int32_t start = _position;
    while (_position < _size && _data[_position] != '\r' && _data[_position] != '\n')
        ++_position;
    line.setCharacters(_data + start, _position - start);
    if (_position < _size) {
        char end = _data[_position++];
        if (end == '\r' && _position < _size && _data[_position] == '\n')
            ++_position;
    }
    if (_progress && _position > _nextReport) {
        _progress->setPercent(_position, _size);
        while (_nextReport < _position)
            _nextReport += _reportStep;
    }
    return line;
}

}  // namespace com
