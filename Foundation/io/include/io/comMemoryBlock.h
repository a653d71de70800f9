// A run of bytes that lies in memory as a whole: a mapped file (comFileMapping.h) or the buffer
// taken over from a memory stream. A block can be written into a sink and read line by line.
#pragma once

#include <cstdint>

#include "io/comStream.h"

namespace com {

class ReadFromBlock;

class MemoryBlock : public Object {
public:
    virtual const char* data() = 0;
    virtual int32_t size() = 0;
    // Writes every byte into the sink: in one piece without a progress, else in pieces of
    // 65,536 bytes with the percent reported before each piece and at the end.
    virtual void writeTo(Sink& sink, Progress* progress);

    // A line reader over this block (autoreleased).
    ReadFromBlock* reader(Progress* progress);
};

class ReadFromBlock : public StreamReader {
public:
    ReadFromBlock(MemoryBlock* block, Progress* progress);
    void dealloc() override;
    bool atEnd() override;
    String readLine() override;

private:
    int32_t _position = 0;
    Retained<MemoryBlock> _block;
    int32_t _size = 0;
    Retained<Progress> _progress;
    int32_t _nextReport = 0;
    int32_t _reportStep = 1;
    const char* _data = nullptr;
};

}  // namespace com
