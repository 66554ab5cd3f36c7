// Prints where both generations of tracespace put the holes of drill files:
// the current one (@tracespace/parser and @tracespace/plotter 5) and the one
// before it (gerber-parser and gerber-plotter 4), which read the header apart.
//
//   node tracespaceholes.cjs NODE_MODULES_FOLDER FILE...
//
// For each file a line "file PATH", then one line "5 X Y" per hole as the
// current generation reads it and one line "4 X Y" per hole as the older one
// does, X and Y in mm, in the order of the file.
'use strict'
const fs = require('node:fs')
const {createRequire} = require('node:module')
const path = require('node:path')

const [modules, ...files] = process.argv.slice(2)
// Resolves the packages as a file inside that folder would.
const load = createRequire(path.join(path.resolve(modules), 'index.js'))
const {parse} = load('@tracespace/parser')
const {plot} = load('@tracespace/plotter')
const gerberParser = load('gerber-parser')
const gerberPlotter = load('gerber-plotter')

const mm = value => value.toFixed(5)

function currentHoles(text) {
  const image = plot(parse(text))
  const scale = image.units === 'in' ? 25.4 : 1
  return image.children
    .filter(node => node.type === 'imageShape' && node.shape.type === 'circle')
    .map(node => `5 ${mm(node.shape.cx * scale)} ${mm(node.shape.cy * scale)}`)
}

function olderHoles(text) {
  return new Promise((resolve, reject) => {
    const parser = gerberParser()
    const plotter = gerberPlotter()
    const pads = []
    parser.on('error', reject)
    plotter.on('error', reject)
    plotter.on('data', object => {
      if (object.type === 'pad') pads.push(object)
    })
    plotter.on('end', () => {
      const scale = plotter.format.units === 'in' ? 25.4 : 1
      resolve(pads.map(pad => `4 ${mm(pad.x * scale)} ${mm(pad.y * scale)}`))
    })
    parser.pipe(plotter)
    parser.end(text)
  })
}

async function main() {
  const lines = []
  for (const file of files) {
    const text = fs.readFileSync(file, 'utf8')
    lines.push(`file ${file}`, ...currentHoles(text), ...(await olderHoles(text)))
  }
  process.stdout.write(lines.join('\n') + '\n')
}

main().catch(error => {
  process.stderr.write(`${error.stack || error}\n`)
  process.exit(1)
})
